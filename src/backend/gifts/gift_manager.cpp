/*
 * Keeps the local gifts as one joined text under a single key of the player save, and a flag that
 * tells whether any gift, server or local, is waiting. Every change parses the whole text and
 * writes it back. Adding ends in AddLocalGift; receiving goes through ReceiveLocalGiftRequest,
 * which removes the record and then has ReceiveLocalGift credit it. Receiving all runs that same
 * request record by record in a routine. Notifications tell listeners that the gifts have changed.
 */
#include "backend/gifts/gift_manager.h"

#include "backend/client/zarn_manager.h"
#include "backend/gifts/local_gift_record.h"
#include "engine/core/log.h"
#include "engine/scene/singleton.h"
#include "framework/app_services/common_manager.h"
#include "framework/common/common.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/messaging/message_center.h"
#include "storage/save/save_manager.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPlayer = SaveKey::SaveFileName::player;

std::string StoredKey() {
  return SaveKey::GetSaveKey(SaveKey::Common::zarn_local_gifts);
}

std::string Stored() {
  return SaveManager::Instance().GetString(kPlayer, StoredKey(), "");
}

void Store(const std::string& text) {
  SaveManager::Instance().SetString(kPlayer, StoredKey(), text);
}

void Post(eng::Component* sender, const char* name) {
  MessageCenter::Instance().PostNotification(sender, name);
}

}  // namespace

GiftManager& GiftManager::Instance() {
  // Asked before the next line creates the object, as afterwards it would always exist. The first
  // access thus sets the badge once from the stored gifts.
  bool fresh = !eng::Singleton<GiftManager>::Exists();
  GiftManager& self = eng::Singleton<GiftManager>::Instance(true);
  if (fresh) self.CheckUnReceiveGift();
  return self;
}

void GiftManager::CheckUnReceiveGift() {
  _isUnReceiveGift.SetValue(GetTotalGiftCount() > 0);
}

int GiftManager::GetTotalGiftCount() const {
  // Exists is tested first so that counting does not create the client; until there is one, only
  // the local gifts count.
  int server =
      ZarnManager::Exists() ? static_cast<int>(ZarnManager::Instance().Gifts().Count()) : 0;
  return server + static_cast<int>(ParseLocalGifts(Stored()).size());
}

eng::JsonValue GiftManager::GetLocalGifts() const {
  eng::JsonValue out = eng::JsonValue::Array();
  for (const auto& r : ParseLocalGifts(Stored())) {
    eng::JsonValue g = eng::JsonValue::Object();
    g.Set("pointID", r.pointID);
    g.Set("giftItemID", r.giftItemID);
    g.Set("count", r.count);
    g.Set("primaryKey", r.primaryKey);
    g.Set("reason", r.reason);
    g.Set("title", r.title);
    g.Set("dateTime", r.dateTime);
    out.Push(g);
  }
  return out;
}

// Goes through all local gifts and returns the first with this key, or an empty value when there
// is none.
eng::JsonValue GiftManager::GetLocalGift(const std::string& primaryKey) const {
  for (const eng::JsonValue& g : GetLocalGifts().Elements())
    if (g["primaryKey"].ToString() == primaryKey) return g;
  return eng::JsonValue();
}

bool GiftManager::AddLocalGiftItem(Zarn::Item kind, int count, const std::string& primaryKey,
                                   int reason, const std::string& title,
                                   const std::string& dateTime) {
  // A gift is either a point or an item: here the empty point key becomes point id 0, while the
  // point variant passes item id 0.
  return AddLocalGift("", ZarnManager::Instance().GetItem(kind).ID, count, primaryKey, reason,
                      title, dateTime);
}

bool GiftManager::AddLocalGiftPoint(Zarn::Point kind, int count, const std::string& primaryKey,
                                    int reason, const std::string& title,
                                    const std::string& dateTime) {
  return AddLocalGift(ZarnManager::Instance().GetPoint(kind).PointKey, 0, count, primaryKey, reason,
                      title, dateTime);
}

bool GiftManager::AddLocalGift(const std::string& pointKey, int giftItemID, int count,
                               const std::string& primaryKey, int reason, const std::string& title,
                               const std::string& dateTime) {
  LocalGiftRecord record{
      pointKey.empty() ? 0 : ZarnManager::Instance().GetPointIDByPointKey(pointKey),
      giftItemID,
      count,
      primaryKey,
      reason,
      title,
      dateTime};
  // Formatting comes before the store is touched, so a refused gift leaves the stored text as it
  // was.
  auto text = record.Format();
  if (!text) {
    eng::LogError("ローカルギフトに使えない文字（, =）が入っています: " + primaryKey);
    return false;
  }
  std::string stored = Stored();
  // Damaged records are dropped on the way, so they never grow around new ones.
  std::string kept = JoinLocalGifts(ParseLocalGifts(stored));
  // Records are joined by "=": with A=B stored, adding C gives A=B=C. An empty store takes the new
  // record alone, without a leading "=".
  Store(kept.empty() ? *text : kept + "=" + *text);
  CheckUnReceiveGift();
  return true;
}

// All records with this key are taken in one call, so two that share it are both credited, and the
// dialog names the last one.
void GiftManager::ReceiveLocalGiftRequest(const std::string& primaryKey, bool saving) {
  std::vector<LocalGiftRecord> kept, received;
  LocalGiftRecord remembered{0, 0, 0, "", 0, "", ""};
  bool pointReceived = false;
  for (const LocalGiftRecord& r : ParseLocalGifts(Stored())) {
    if (r.primaryKey == primaryKey) {
      eng::LogInfo("受け取りリクエスト" + r.primaryKey);
      // Once a point gift has been met this stays true, whatever the later records are.
      pointReceived = pointReceived || r.pointID > 0;
      remembered = r;
      received.push_back(r);
    } else {
      eng::LogInfo("受け取らないリクエスト" + r.primaryKey);
      kept.push_back(r);
    }
  }
  // The gift leaves the table before it is credited: the ledger writes the player file at once,
  // and that write must not keep a gift whose items it already holds.
  Store(JoinLocalGifts(kept));
  for (const LocalGiftRecord& r : received)
    ReceiveLocalGift(r.pointID, r.giftItemID, r.count, r.reason);
  if (saving) {
    SaveManager::Instance().Save(kPlayer);
    eng::JsonValue params = eng::JsonValue::Object();
    params.Set("itemID", remembered.giftItemID);
    params.Set("pointID", remembered.pointID);
    params.Set("count", remembered.count);
    // Must be on the board before CreateDialog, because the dialog reads it while it is being set
    // up.
    DialogManager::Instance().HashParams()["GiftReceived"] = params;
    if (CustomDialogManager* dialog =
            DialogManager::Instance().CreateDialog(Dialog::Name::GiftReceived))
      if (auto* title = dialog->TxtTitle()) title->SetText("プレゼント受け取り");
  }
  // Sent in both modes, so an open list can follow each single gift of a receive-all.
  Post(this, "GiftReceivedDialogUpdate");
  if (saving && pointReceived) {
    eng::LogError("課金系のアイテムを受け取りました");
    Post(this, "ZarnInheritancePointDataUpdated");
  }
}

void GiftManager::ReceiveLocalGift(int pointID, int giftItemID, int count, int reason) {
  auto& client = ZarnManager::Instance();
  if (pointID >= 1) {
    // Points go through the client, and its callback posts the update again once it has run.
    client.AddFreePointCount(client.GetEnumZarnPoint(pointID), count, reason,
                             ZarnDelegate(this, [this] { Post(this, "GiftReceivedDialogUpdate"); }),
                             -1, false);
    return;
  }
  int item = client.GetEnumZarnItem(giftItemID);
  // A negative kind means the item id is unknown, and nothing is credited.
  if (item < 0) {
    eng::LogError("知らないアイテムIDのギフトです: " + std::to_string(giftItemID));
    return;
  }
  CommonManager::AddItemCount(static_cast<Zarn::Item>(item), count, true);
}

eng::Routine GiftManager::ReceiveAllLocalGiftRequests() {
  bool pointReceived = false;
  // The loop walks a list parsed once at the start, so the requests inside can rewrite the stored
  // text without disturbing it.
  for (const LocalGiftRecord& r : ParseLocalGifts(Stored())) {
    pointReceived = pointReceived || r.pointID > 0;
    // With false there is no save and no dialog for each gift; both follow once, after the loop. A
    // point gift can leave the client connecting, so the routine looks every half second and
    // starts the next gift only when it is free.
    ReceiveLocalGiftRequest(r.primaryKey, false);
    while (ZarnManager::Instance()._isConnecting) co_await eng::Wait(0.5s);
  }
  SaveManager::Instance().Save(kPlayer);
  Post(this, "ConnectingDialogDestroy");
  Post(this, "GiftReceivedDialogUpdate");
  eng::Object* canvas = nullptr;
  // When the scene has no such canvas, null is passed on as the parent.
  if (eng::ui::Canvas* c = Common::GetActiveSceneCanvas("DialogCanvas")) canvas = &c->object();
  DialogManager::Instance().CreateDialog(Dialog::Name::ZarnGiftAllReceived, canvas);
  if (pointReceived) {
    eng::LogError("課金系のアイテムを受け取りました一括");
    Post(this, "ZarnInheritancePointDataUpdated");
  }
  // Needed here because the received dialog, whose Start refreshes the badge, is opened only for a
  // single gift.
  CheckUnReceiveGift();
}

void GiftManager::ReceiveAllLocalGiftRequest() {
  eng::StartRoutine(this, ReceiveAllLocalGiftRequests());
}
