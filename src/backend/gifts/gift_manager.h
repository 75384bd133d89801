// The process-wide keeper of the unreceived-gift badge and of the local gifts, which live in the
// player save file and are received without a request of their own (items go to the ledger,
// points to the backend).
#pragma once

#include <string>

#include "backend/client/zarn_types.h"
#include "engine/anim/routine.h"
#include "engine/core/json.h"
#include "engine/core/observable.h"
#include "engine/scene/component.h"

class GiftManager : public eng::Component {
  ENG_COMPONENT(GiftManager, eng::Component)
  ENG_NO_FIELDS

 public:
  static GiftManager& Instance();
  eng::ObservableValue<bool>& IsUnReceiveGiftProperty() { return _isUnReceiveGift; }
  void CheckUnReceiveGift();
  int GetTotalGiftCount() const;
  eng::JsonValue GetLocalGifts() const;
  eng::JsonValue GetLocalGift(const std::string& primaryKey) const;
  // Each returns false, storing nothing, for a gift whose texts hold "," or "=".
  bool AddLocalGiftItem(Zarn::Item kind, int count, const std::string& primaryKey, int reason,
                        const std::string& title, const std::string& dateTime);
  bool AddLocalGiftPoint(Zarn::Point kind, int count, const std::string& primaryKey, int reason,
                         const std::string& title, const std::string& dateTime);
  bool AddLocalGift(const std::string& pointKey, int giftItemID, int count,
                    const std::string& primaryKey, int reason, const std::string& title,
                    const std::string& dateTime);
  void ReceiveLocalGiftRequest(const std::string& primaryKey, bool saving);
  void ReceiveLocalGift(int pointID, int giftItemID, int count, int reason);
  eng::Routine ReceiveAllLocalGiftRequests();
  void ReceiveAllLocalGiftRequest();

 private:
  eng::ObservableValue<bool> _isUnReceiveGift{false};
};
