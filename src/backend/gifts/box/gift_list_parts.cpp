/*
 * Fills the rows of the gift box and runs their receive buttons. Each Init looks its gift up, by
 * id in the client's list or by key among the local gifts, and passes the texts to the shared
 * Show, which also connects the button. A press goes through Receive into CheckThenReceive, and
 * only after both checks does the row's own ReceiveGift run. EnableAgain gives the button back.
 */
#include "backend/gifts/box/gift_list_parts.h"

#include <chrono>

#include "backend/client/zarn_manager.h"
#include "backend/gifts/gift_manager.h"
#include "engine/anim/tween.h"
#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "framework/common/constant.h"

using namespace std::chrono_literals;

// The same count is written in three forms: for 1500 the title ends in "x 1,500", the item line in
// "x 1500" and the count field reads "x1,500". With no file name, or no sprite of that name in the
// atlas, the picture stays as the prefab has it.
void GiftRowParts::Show(const std::string& name, int count, const std::string& reason,
                        const std::string& limit, const std::string& file) {
  _txtTitle->SetText(eng::Format("{0} x {1:#,0}", name, count));
  _txtItem->SetText(eng::Format("{0} x {1}", name, count));
  _txtItemCount->SetText(eng::Format("x{0:#,0}", count));
  _txtReason->SetText(reason);
  _txtLimit->SetText(limit);
  if (!file.empty())
    if (auto sprite = eng::Assets::Current().LoadAtlasSprite("SpriteAtlas/Item", file))
      _imgItem->SetSprite(sprite);
  _btnReceive->OnClick(this, [this] { Receive(); });
}

void giftbox::CheckThenReceive(eng::Component* owner, const std::function<bool()>& ready,
                               const std::function<void()>& receive,
                               const std::function<void()>& enable) {
  // Holds its own copy of `receive`, because it runs from a callback after this function has
  // returned.
  auto stillHere = [receive] {
    // A save that moved away was wiped by the check: back to the title.
    if (ZarnManager::Instance().GetUserKey().empty())
      eng::SceneManager::LoadScene("ZarnTitleScene");
    else
      receive();
  };
  ZarnManager::Instance().IsMaintenanceServer(
      ZarnDelegate(owner,
                   [owner, ready, stillHere, enable] {
                     if (ready())
                       ZarnManager::Instance().CheckInheritancedRequest(
                           ZarnDelegate(owner, stillHere), true, true, true);
                     // Runs whether or not `ready` held, and does not depend on the callback of
                     // the second check.
                     enable();
                   }),
      ZarnDelegate(owner, enable));
}

void GiftRowParts::Receive() {
  // Locked before the first check starts, so that a second tap cannot send the same gift down this
  // road again while the answer is pending.
  _btnReceive->SetInteractable(false);
  giftbox::CheckThenReceive(
      this,
      [] {
        // Asked when the maintenance check has answered, not at the tap, so it sees the connection
        // as it is at that moment.
        auto& z = ZarnManager::Instance();
        return z.CanPointRequest() && !z._isConnecting;
      },
      [this] { ReceiveGift(); }, [this] { EnableAgain(); });
}

GiftListParts* GiftListPartsCreator::CreateParts(int giftID, eng::Object* parent) {
  auto* parts = eng::Templates::Instantiate<GiftListParts>(GiftListParts::PrefabPath, parent);
  if (parts) parts->Init(giftID);
  return parts;
}

void GiftListParts::Init(int id) {
  giftID = id;
  auto& z = ZarnManager::Instance();
  const eng::JsonValue gift = z.GetGiftInfo(id);
  const auto lines = gift["GiftContent"].Elements();
  // A gift of several lines shows its last.
  const eng::JsonValue last = lines.empty() ? eng::JsonValue() : lines.back();
  const int pointID = static_cast<int>(last["point_id"].ToInt());
  const int itemID = static_cast<int>(last["gift_item_id"].ToInt());
  // A point id other than 0 selects the point's picture; with 0 the item id is used.
  Show(last["item_name"].ToString(), static_cast<int>(last["count"].ToInt()),
       gift["name"].ToString(),
       Constant::GiftDialogReceiveLimitText + gift["end_datetime"].ToString(),
       pointID != 0 ? z.GetPointFileName(pointID) : z.GetItemFileName(itemID));
}

void GiftListParts::ReceiveGift() {
  eng::LogInfo("ギフトID" + std::to_string(giftID));
  // The callback is empty because the client announces the outcome itself, by notification. The
  // false asks for this one gift instead of all.
  ZarnManager::Instance().ReceiveGift(ZarnDelegate(this, [] {}), true, false, giftID);
}

void GiftListParts::EnableAgain() {
  eng::DelayedCall(this, 0.1s, [this] { _btnReceive->SetInteractable(true); });
}

LocalGiftListParts* LocalGiftListPartsCreator::CreateParts(const std::string& primaryKey,
                                                           eng::Object* parent) {
  auto* parts =
      eng::Templates::Instantiate<LocalGiftListParts>(LocalGiftListParts::PrefabPath, parent);
  if (parts) parts->Init(primaryKey);
  return parts;
}

void LocalGiftListParts::Init(const std::string& key) {
  _txtItem->SetText("");
  primaryKey = key;
  const eng::JsonValue gift = GiftManager::Instance().GetLocalGift(key);
  pointID = static_cast<int>(gift["pointID"].ToInt());
  giftItemID = static_cast<int>(gift["giftItemID"].ToInt());
  count = static_cast<int>(gift["count"].ToInt());
  // A gift without a reason gets 3, the same value the field starts with.
  reason = gift["reason"].IsNull() ? 3 : static_cast<int>(gift["reason"].ToInt());
  auto& z = ZarnManager::Instance();
  // The stored gift holds ids but no item name, so the name is looked up here. The limit is a
  // fixed text, without the end date a server gift shows.
  Show(pointID != 0 ? z.GetPointName(pointID) : z.GetItemName(giftItemID), count,
       gift["title"].ToString(), Constant::GiftDialogReceiveLimitLocalGiftText,
       pointID != 0 ? z.GetPointFileName(pointID) : z.GetItemFileName(giftItemID));
}

void LocalGiftListParts::ReceiveGift() {
  // With true the request also saves the player file and opens the received dialog.
  GiftManager::Instance().ReceiveLocalGiftRequest(primaryKey, true);
}

void LocalGiftListParts::EnableAgain() {
  _btnReceive->SetInteractable(true);
}
