// The rows of the gift box: a server gift (`GiftListParts`, by gift id) and a local gift
// (`LocalGiftListParts`, by primary key). Both show the item's picture, name and count, why it
// came and until when, and have their own receive button.
#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// What the two rows share: the seven controls, how a gift is shown and the receive road up to
// the gift itself.
class GiftRowParts : public eng::Component {
  ENG_COMPONENT(GiftRowParts, eng::Component)

 public:
  int giftID = 0;

 protected:
  void Show(const std::string& name, int count, const std::string& reason, const std::string& limit,
            const std::string& file);
  // Receives this row's gift once the checks have passed and the save is still here.
  virtual void ReceiveGift() = 0;
  // Makes the receive button pressable again after a check.
  virtual void EnableAgain() = 0;

  eng::Ref<eng::ui::Button> _btnReceive;
  eng::Ref<eng::ui::Text> _txtTitle, _txtReason, _txtLimit, _txtItem, _txtItemCount;
  eng::Ref<eng::ui::Image> _imgItem;
  ENG_FIELDS(_btnReceive, _txtTitle, _txtReason, _txtLimit, _txtItem, _txtItemCount, _imgItem)

 private:
  void Receive();
};

class GiftListParts : public GiftRowParts {
  ENG_COMPONENT(GiftListParts, GiftRowParts)
  ENG_NO_FIELDS

 public:
  static constexpr const char* PrefabPath = "Prefabs/GiftDialog/GiftListParts";
  void Init(int giftID);

 private:
  void ReceiveGift() override;
  void EnableAgain() override;
};

class LocalGiftListParts : public GiftRowParts {
  ENG_COMPONENT(LocalGiftListParts, GiftRowParts)
  ENG_NO_FIELDS

 public:
  static constexpr const char* PrefabPath = "Prefabs/GiftDialog/LocalGiftListParts";
  void Init(const std::string& primaryKey);

  std::string primaryKey;
  int pointID = 0;
  int giftItemID = 0;
  int count = 0;
  int reason = 3;

 private:
  void ReceiveGift() override;
  void EnableAgain() override;
};

class GiftListPartsCreator {
 public:
  static GiftListParts* CreateParts(int giftID, eng::Object* parent);
};

class LocalGiftListPartsCreator {
 public:
  static LocalGiftListParts* CreateParts(const std::string& primaryKey, eng::Object* parent);
};

namespace giftbox {
// The road of a receive button: the maintenance check; in the normal state, when `ready` holds,
// the moved-away check and then `receive` (or the title, for a save that moved away); `enable`
// once either check has answered.
void CheckThenReceive(eng::Component* owner, const std::function<bool()>& ready,
                      const std::function<void()>& receive, const std::function<void()>& enable);
}  // namespace giftbox
