/*
 * Lists server and local gifts in one dialog and carries out receiving them, singly from a row or
 * all at once. CreateList turns the order from giftbox::ListOrder into GiftListParts rows, and
 * each row keeps the ID or key of its gift. Both ways of receiving first check for maintenance,
 * then for a save that has moved away, before asking ZarnManager or GiftManager for the gift.
 * Server gifts are credited later, in the GiftReceived handler, from the list ZarnManager holds.
 * AttachGiftReceived fills the result dialog from an entry that handler leaves in DialogManager's
 * HashParams.
 */
#include "backend/gifts/box/gift_dialog.h"

#include <chrono>

#include "backend/backend_hooks.h"
#include "backend/client/zarn_manager.h"
#include "backend/gifts/box/gift_list_order.h"
#include "backend/gifts/gift_manager.h"
#include "engine/anim/tween.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "framework/app_services/common_manager.h"
#include "framework/common/common.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "storage/audio/audio_manager.h"
#include "storage/save/save_manager.h"

using namespace std::chrono_literals;

namespace {
constexpr const char* kTitleScene = "ZarnTitleScene";

std::string WithCommas(long long v) {
  std::string s = std::to_string(v < 0 ? -v : v);
  // Works from the right, so inserted commas do not shift the places still to come: 1234567 has 7
  // digits, gets a comma at 4 and then at 1, and becomes 1,234,567. The sign is set aside so that
  // -123 does not turn into -,123.
  for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<size_t>(i), ",");
  return v < 0 ? "-" + s : s;
}

eng::SpritePtr ItemSprite(const std::string& file) {
  return file.empty() ? nullptr : eng::Assets::Current().LoadAtlasSprite("SpriteAtlas/Item", file);
}

// The backend's item ID is not the Zarn::Item value and has to be mapped first. A negative result
// means an unknown ID, which is logged and not credited.
void Credit(int itemID, int count) {
  auto& z = ZarnManager::Instance();
  const int item = z.GetEnumZarnItem(itemID);
  if (item < 0) {
    eng::LogError("知らないアイテムIDのギフトです: " + std::to_string(itemID));
    return;
  }
  CommonManager::AddItemCount(static_cast<Zarn::Item>(item), count, true);
}

// The maintenance check, then the moved-away check, then `receive`; a save that moved away goes
// back to the title instead.
void CheckThenReceive(eng::Component* owner, std::function<void()> receive,
                      std::function<void()> maintenance) {
  auto& z = ZarnManager::Instance();
  z.IsMaintenanceServer(
      ZarnDelegate(owner,
                   [owner, receive = std::move(receive)] {
                     auto& z = ZarnManager::Instance();
                     z.CheckInheritancedRequest(
                         ZarnDelegate(owner,
                                      [receive] {
                                        // The result of the check is read from the user key: an
                                        // empty one is taken as a save that has moved away, and
                                        // `receive` does not run.
                                        if (ZarnManager::Instance().GetUserKey().empty())
                                          eng::SceneManager::LoadScene(kTitleScene);
                                        else
                                          receive();
                                      }),
                         true, true, true);
                   }),
      ZarnDelegate(owner, std::move(maintenance)));
}
}  // namespace

GiftDialog* GiftDialogCreator::CreateDialog(eng::Object* parent) {
  eng::Object* canvas = parent;
  if (!canvas)
    if (auto* c = Common::GetActiveSceneCanvas("DialogCanvas")) canvas = &c->object();
  return eng::Templates::Instantiate<GiftDialog>(GiftDialog::PrefabPath, canvas);
}

void GiftDialog::Start() {
  Init();
}

void GiftDialog::Init() {
  for (const char* name : {"GiftReceived", "GiftReceivedDialogUpdate", "ErrorGiftReceived"})
    MessageCenter::Instance().AddObserver(this, name);
  _btnClose->OnClick(this, [this] { HideAnimation(); });
  _btnAllReceive->OnClick(this, [this] { ReceiveAll(); });
  ResetList();
  CreateList();
}

// CreateList only adds rows, so this has to run before each rebuild or the gifts would be listed
// twice.
void GiftDialog::ResetList() {
  for (eng::Object* row : _content->children()) eng::Destroy(row);
}

void GiftDialog::CreateList() {
  const eng::JsonValue local = GiftManager::Instance().GetLocalGifts();
  std::vector<std::string> keys;
  for (const eng::JsonValue& g : local.Elements()) keys.push_back(g["primaryKey"].ToString());
  const eng::JsonValue& server = ZarnManager::Instance().Gifts();
  // Each row names its gift by giftID if it came from the server and by primaryKey if it is local;
  // `server` tells which of the two to read.
  const auto rows = giftbox::ListOrder(server, keys);
  for (const giftbox::Row& row : rows) {
    auto* parts =
        eng::Templates::Instantiate<GiftListParts>(GiftListParts::PrefabPath, _content.get());
    if (!parts) continue;
    if (row.server)
      parts->InitServer(row.giftID);
    else
      parts->InitLocal(row.primaryKey);
  }
  // Judged by the gifts, not by the rows built: if a template fails to load, the empty text still
  // stays hidden.
  _txtEmpty->object().SetActive(rows.empty());
}

void GiftDialog::HideAnimation() {
  // The save comes before the end animation starts, not from its callback.
  SaveManager::Instance().Save(SaveKey::SaveFileName::player);
  DialogManager::RunEndAnimation(&object(), {});
}

void GiftDialog::ShowAsScreenPart() {
  if (auto* dim = GetComponent<eng::ui::Image>()) dim->SetColor({1, 1, 1, 0});
  _btnClose->object().SetActive(false);
  // The panel fills the screen's area, below the screen's own close button, at every height.
  if (eng::Object* panel = object().Find("Panel")) {
    auto& t = panel->transform();
    t.SetAnchors({0, 0}, {1, 1});
    // The anchors stretch the panel over its parent, so these are margins. With a centred pivot, a
    // parent 1000 high gives a panel of 770; the shift of -85 makes the gap 115 + 85 = 200 above
    // and 115 - 85 = 30 below, with 43 at each side.
    t.SetSizeDelta({-86, -230});
    t.SetAnchoredPosition({0, -85});
  }
}

void GiftDialog::GiftReceivedDialogUpdate(const Notification&) {
  ResetList();
  CreateList();
}

// Credits every content line of every received gift, then shows a result dialog if a single gift
// was received on its own. The list is rebuilt first, and the received gifts are cleared last.
void GiftDialog::GiftReceived(const Notification&) {
  ResetList();
  CreateList();
  auto& z = ZarnManager::Instance();
  const eng::JsonValue received = z.ReceivedGifts();
  eng::JsonValue last;
  for (const eng::JsonValue& gift : received.Elements())
    for (const eng::JsonValue& line : gift["GiftContent"].Elements()) {
      eng::LogInfo(line["item_name"].ToString() + ": +" + line["count"].ToString());
      Credit(static_cast<int>(line["gift_item_id"].ToInt()),
             static_cast<int>(line["count"].ToInt()));
      last = line;
    }
  // Receiving all opens no result dialog here. The dialog describes one line, the last: a gift of
  // 10 of one item and 3 of another credits both and shows the 3.
  if (!z._giftAllReceived && received.Count() == 1 && last.IsObject()) {
    eng::JsonValue params = eng::JsonValue::Object();
    params.Set("itemID", static_cast<int>(last["gift_item_id"].ToInt()));
    params.Set("pointID", static_cast<int>(last["point_id"].ToInt()));
    params.Set("count", static_cast<int>(last["count"].ToInt()));
    // AttachGiftReceived takes its data from this entry, so it is stored before the dialog is
    // created.
    DialogManager::Instance().HashParams()["GiftReceived"] = params;
    if (auto* dialog = DialogManager::Instance().CreateDialog(Dialog::Name::GiftReceived)) {
      if (auto* title = dialog->TxtTitle()) title->SetText("プレゼント受け取り");
      // Its OK button only closes it.
      dialog->AddAction([dialog] { dialog->endAnimation({}, false); }, {}, {}, {});
    }
  }
  // Has to follow the crediting loop; gifts left in the list would be credited again at the next
  // GiftReceived.
  z.ClearReceivedGifts();
}

// The button is locked while the checks run, so a second press cannot start them again. Success
// and maintenance both unlock it; a moved save loads the title scene instead.
void GiftDialog::ReceiveAll() {
  _btnAllReceive->SetInteractable(false);
  CheckThenReceive(
      this,
      [this] {
        _btnAllReceive->SetInteractable(true);
        ReceiveAllContinue();
      },
      [this] { _btnAllReceive->SetInteractable(true); });
}

void GiftDialog::ReceiveAllContinue() {
  auto& z = ZarnManager::Instance();
  const bool server = z.Gifts().Count() > 0;
  const bool local = GiftManager::Instance().GetLocalGifts().Count() > 0;
  // Leaves before the sound and the notification when there is nothing to receive.
  if (!server && !local) return;
  AudioManager::Instance().PlaySEOneShot("Sounds/se_ui_button1");
  MessageCenter::Instance().PostNotification(this, "ZarnGiftAllReceiveConnectingStart");
  // The local gifts follow the server's answer on the gift manager, which outlives this dialog.
  auto startLocal = [] {
    eng::StartRoutine(&GiftManager::Instance(),
                      GiftManager::Instance().ReceiveAllLocalGiftRequests());
  };
  // With server gifts waiting, the local ones start from that request's callback; otherwise they
  // start at once. The ID 0 names no single gift, unlike the call in GiftListParts::Continue.
  if (server)
    z.ReceiveGift(ZarnDelegate(&GiftManager::Instance(), startLocal), true, true, 0);
  else
    startLocal();
}

// Common to both kinds of row. A count of 1500 gives "name x 1,500" in the title and "x1,500"
// beside the icon; without a sprite the prefab's picture stays.
void GiftListParts::Show(const std::string& name, int count, const std::string& reason,
                         const std::string& limit, const std::string& file) {
  _txtTitle->SetText(name + " x " + WithCommas(count));
  _txtItemCount->SetText("x" + WithCommas(count));
  _txtReason->SetText(reason);
  _txtLimit->SetText(limit);
  if (auto sprite = ItemSprite(file)) _imgItem->SetSprite(sprite);
  _btnReceive->OnClick(this, [this] { Receive(); });
}

void GiftListParts::InitServer(int id) {
  giftID = id;
  auto& z = ZarnManager::Instance();
  const eng::JsonValue gift = z.GetGiftInfo(id);
  const auto lines = gift["GiftContent"].Elements();
  // back() on an empty vector is undefined, hence the test. Name, count and icon come from the
  // last content line, the same one the result dialog shows, while the reason is the gift's own
  // name.
  const eng::JsonValue last = lines.empty() ? eng::JsonValue() : lines.back();
  const int pointID = static_cast<int>(last["point_id"].ToInt());
  const int itemID = static_cast<int>(last["gift_item_id"].ToInt());
  Show(last["item_name"].ToString(), static_cast<int>(last["count"].ToInt()),
       gift["name"].ToString(), "受取期限：\n" + gift["end_datetime"].ToString(),
       pointID != 0 ? z.GetPointFileName(pointID) : z.GetItemFileName(itemID));
}

void GiftListParts::InitLocal(const std::string& key) {
  // Receive and Continue branch on this flag, and Continue then uses primaryKey instead of giftID.
  local_ = true;
  primaryKey = key;
  auto& z = ZarnManager::Instance();
  const eng::JsonValue gift = GiftManager::Instance().GetLocalGift(key);
  const int pointID = static_cast<int>(gift["pointID"].ToInt());
  const int itemID = static_cast<int>(gift["giftItemID"].ToInt());
  Show(pointID != 0 ? z.GetPointName(pointID) : z.GetItemName(itemID),
       static_cast<int>(gift["count"].ToInt()), gift["title"].ToString(), "受取期限：\nなし",
       pointID != 0 ? z.GetPointFileName(pointID) : z.GetItemFileName(itemID));
}

// Locks the button for the maintenance check, then goes on to the moved-away check and Continue.
// Both results of the maintenance check unlock it again, a local row at once and a server row
// after 0.1 s.
void GiftListParts::Receive() {
  _btnReceive->SetInteractable(false);
  auto enableAgain = [this] {
    if (local_)
      _btnReceive->SetInteractable(true);
    else
      DelayedCall(this, 0.1s, [this] { _btnReceive->SetInteractable(true); });
  };
  ZarnManager::Instance().IsMaintenanceServer(
      ZarnDelegate(this,
                   [this, enableAgain] {
                     auto& z = ZarnManager::Instance();
                     // Nothing is asked for while another connection is running or point requests
                     // are not possible; the press is then dropped and the button simply comes
                     // back.
                     if (z.CanPointRequest() && !z._isConnecting)
                       z.CheckInheritancedRequest(ZarnDelegate(this, [this] { Continue(); }), true,
                                                  true, true);
                     enableAgain();
                   }),
      ZarnDelegate(this, enableAgain));
}

void GiftListParts::Continue() {
  // The same test as in CheckThenReceive: without a user key the save is treated as moved, and no
  // gift is requested.
  if (ZarnManager::Instance().GetUserKey().empty()) {
    eng::SceneManager::LoadScene(kTitleScene);
    return;
  }
  if (local_) {
    GiftManager::Instance().ReceiveLocalGiftRequest(primaryKey, true);
    return;
  }
  eng::LogInfo("ギフトID" + std::to_string(giftID));
  // The callback has nothing to do because crediting and rebuilding the list belong to
  // GiftDialog::GiftReceived.
  ZarnManager::Instance().ReceiveGift(ZarnDelegate(this, [] {}), true, false, giftID);
}

// Takes the gift's data out of HashParams, writes name and count into the dialog's first text and
// adds the picture. Without an entry the dialog is left as it is.
void AttachGiftReceived(CustomDialogManager& dialog) {
  auto& params = DialogManager::Instance().HashParams();
  auto it = params.find("GiftReceived");
  if (it == params.end()) {
    eng::LogWarning("Hashtableにギフト情報がありません");
    return;
  }
  // The value is taken before erase, which makes the iterator invalid. Erasing keeps a later
  // dialog from showing this gift again.
  const eng::JsonValue p = it->second;
  params.erase(it);
  auto& z = ZarnManager::Instance();
  std::string name, file;
  // An ID of 0 stands for none: the item is tried first, then the point. If both are 0, name and
  // file stay empty and the picture is left out below.
  if (const int id = static_cast<int>(p["itemID"].ToInt())) {
    name = z.GetItemName(id);
    file = z.GetItemFileName(id);
  } else if (const int pid = static_cast<int>(p["pointID"].ToInt())) {
    name = z.GetPointName(pid);
    file = z.GetPointFileName(pid);
  } else {
    eng::LogWarning("そんなアイテムしらんで？ ::");
  }
  const std::string count = WithCommas(p["count"].ToInt());
  if (eng::Object* texts = dialog.Texts(); texts && !texts->children().empty())
    if (auto* first = texts->children()[0]->GetComponent<eng::ui::Text>()) {
      std::string line = first->text();
      const auto a = line.find("{0}"), b = line.find("{1}");
      if (a != std::string::npos && b != std::string::npos && a < b) {
        // The later placeholder is replaced first so that `a` stays right. In "{0} x {1}" a is 0
        // and b is 6; putting in the name first would move {1} away from 6. A text without both in
        // this order gets a line added instead.
        line.replace(b, 3, count);
        line.replace(a, 3, name);
      } else {
        line += "\n" + name + " x " + count;
      }
      first->SetText(line);
    }
  if (file.empty() || !dialog.Images()) return;
  // A frame, then the item on it, both copies of the dialog's own picture piece.
  eng::JsonValue frame = eng::JsonValue::Object();
  frame.Set("SpriteAtlas", "SpriteAtlas/Common");
  frame.Set("FileName", "panel_inner");
  frame.Set("Width", 240);
  frame.Set("Height", 240);
  frame.Set("PosY", 38);
  frame.Set("Scale", 1);
  eng::JsonValue item = eng::JsonValue::Object();
  item.Set("SpriteAtlas", "SpriteAtlas/Item");
  item.Set("FileName", file);
  // The same height as the frame's, so the item sits in the middle of it.
  item.Set("PosY", 38);
  item.Set("Scale", 1);
  eng::JsonValue pictures = eng::JsonValue::Array();
  pictures.Push(frame);
  pictures.Push(item);
  dialog.SetImages(pictures, dialog.Images(), false);
}
