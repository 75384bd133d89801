// The server-gift requests of the backend client: receive one gift or all, reload the list.
#include "backend/client/answer_check.h"
#include "backend/client/zarn_manager.h"
#include "framework/messaging/message_center.h"

// Anything but an array counts as an empty list, so an answer without gifts clears the previous
// ones.
void ZarnManager::TakeGifts(const eng::JsonValue& gifts) {
  _gifts = gifts.IsArray() ? gifts : eng::JsonValue::Array();
}

// Returns an empty value when no gift in the current list has this id.
eng::JsonValue ZarnManager::GetGiftInfo(int targetGiftID) const {
  for (const eng::JsonValue& gift : _gifts.Elements())
    if (gift["id"].ToInt() == targetGiftID) return gift;
  return eng::JsonValue();
}

void ZarnManager::ReceiveGift(ZarnDelegate func, bool DebugMode, bool allReceive, int giftID) {
  // Without a user key no request is made and `func` is not run.
  if (GetUserKey().empty()) return;
  isDebug = DebugMode;
  ZarnRequest req;
  req.type = Zarn::RequestType::ReceiveGifts;
  req.url =
      Url(SERVER_GIFT_URL, {"receive_gift", _uniqueId, std::to_string(_platformId), _versionNo});
  req.form = {{"user_key", GetUserKey()}};
  if (allReceive) req.form.emplace_back("all_receive_gift", "1");
  // For gift 42 the form carries gift_id 42; for all gifts it carries all_receive_gift 1 and
  // gift_id 0, and the giftID argument is ignored.
  req.form.emplace_back("gift_id", std::to_string(allReceive ? 0 : giftID));
  _giftAllReceived = allReceive;
  req.callback = std::move(func);
  req.handle = [this](const eng::JsonValue& a, int status) {
    using namespace ZarnAnswer;
    if (status == Zarn::StatusCode::SUCCESS_RECEIVE_GIFT) {
      // The whole answer is checked before any of it is stored, so a malformed one changes neither
      // gifts nor points. Gifts, points and game id may be missing, but the received gifts must be
      // there.
      if (!(IsMissing(a["gifts"]) || IsGifts(a["gifts"])) ||
          !(IsMissing(a["point"]) || IsPoints(a["point"])) || !IsOptionalInteger(a["game_id"]) ||
          !IsGifts(a["received_gifts"]))
        return ZarnOutcome::Failure(0);
      TakeGifts(a["gifts"]);
      TakePoints(a["point"]);
      // A missing game id leaves the current one in place.
      if (a["game_id"].IsInteger()) _gameID = static_cast<int>(a["game_id"].ToInt());
      _receivedGifts = a["received_gifts"];
      // Posted after everything is stored, so listeners already read the new lists.
      MessageCenter::Instance().PostNotification(this, "GiftReceived");
      return ZarnOutcome::Success();
    }
    if (status == Zarn::StatusCode::ERROR_RECEIVE_GIFT)
      MessageCenter::Instance().PostNotification(this, "ErrorGiftReceived");
    return ZarnOutcome::Failure(status);
  };
  StartRequest(std::move(req));
}

void ZarnManager::GetGifts(ZarnDelegate func, bool DebugMode) {
  // One list request at a time: a call during a running one is dropped, and its `func` is not run.
  if (GetUserKey().empty() || _isGiftReceiving) return;
  isDebug = DebugMode;
  _isGiftReceiving = true;
  ZarnRequest req;
  req.type = Zarn::RequestType::GetGifts;
  req.url = Url(SERVER_GIFT_URL, {"get_gift", _uniqueId, std::to_string(_platformId), _versionNo});
  req.form = {{"user_key", GetUserKey()}};
  req.callback = std::move(func);
  req.handle = [this](const eng::JsonValue& a, int status) {
    // An empty box is a success too, and its list replaces the old one.
    if (status == Zarn::StatusCode::EXIST_GIFT || status == Zarn::StatusCode::EMPTY_GIFT) {
      if (!(ZarnAnswer::IsMissing(a["gifts"]) || ZarnAnswer::IsGifts(a["gifts"])))
        return ZarnOutcome::Failure(0);
      TakeGifts(a["gifts"]);
      return ZarnOutcome::Success();
    }
    return ZarnOutcome::Failure(status);
  };
  // The handler does not clear the flag; until this runs, further calls return at once.
  req.released = [this] { _isGiftReceiving = false; };
  StartRequest(std::move(req));
}
