#include "backend/gifts/box/gift_dialog.h"

#include <chrono>

#include "backend/backend_hooks.h"
#include "backend/client/zarn_manager.h"
#include "backend/gifts/box/gift_list_order.h"
#include "backend/gifts/box/gift_list_parts.h"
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
void Credit(int itemID, int count) {
  auto& z = ZarnManager::Instance();
  const int item = z.GetEnumZarnItem(itemID);
  if (item < 0) {
    eng::LogError("知らないアイテムIDのギフトです: " + std::to_string(itemID));
    return;
  }
  CommonManager::AddItemCount(static_cast<Zarn::Item>(item), count, true);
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
  ShowAnimation();
}

void GiftDialog::ShowAnimation() {
  eng::Object* panel = object().Find("Panel");
  auto* canvas = Common::GetActiveSceneCanvas("DialogCanvas");
  if (!panel || !canvas) return;
  // The panel rises from below the middle into place; the close button under it comes along.
  const float rest = panel->transform().localPosition().y;
  const float drop = -0.5f * canvas->object().transform().rect().height - rest;
  for (eng::Object* part : {panel, &_btnClose->object()}) {
    auto& t = part->transform();
    const eng::Vec3 at = t.localPosition();
    t.SetLocalPosition({at.x, at.y + drop, at.z});
    eng::Tween(this, t.MoveLocalY(at.y, 0.25s)).Ease(eng::Ease::OutCirc);
  }
}

void GiftDialog::Init() {
  for (const char* name : {"GiftReceived", "GiftReceivedDialogUpdate", "ErrorGiftReceived"})
    MessageCenter::Instance().AddObserver(this, name);
  _btnClose->OnClick(this, [this] { HideAnimation(); });
  _btnAllReceive->OnClick(this, [this] { ReceiveAll(); });
  ResetList();
  CreateList();
}

void GiftDialog::ResetList() {
  for (eng::Object* row : _content->children()) eng::Destroy(row);
}

void GiftDialog::CreateList() {
  const eng::JsonValue local = GiftManager::Instance().GetLocalGifts();
  std::vector<std::string> keys;
  for (const eng::JsonValue& g : local.Elements()) keys.push_back(g["primaryKey"].ToString());
  const eng::JsonValue& server = ZarnManager::Instance().Gifts();
  for (const eng::JsonValue& g : server.Elements())
    eng::LogInfo("server startDateTime" + g["start_datetime"].ToString());
  const auto rows = giftbox::ListOrder(server, keys);
  for (const giftbox::Row& row : rows)
    if (row.server)
      GiftListPartsCreator::CreateParts(row.giftID, _content.get());
    else
      LocalGiftListPartsCreator::CreateParts(row.primaryKey, _content.get());
  _txtEmpty->object().SetActive(rows.empty());
}

void GiftDialog::HideAnimation() {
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
    t.SetSizeDelta({-86, -230});
    t.SetAnchoredPosition({0, -85});
  }
}

void GiftDialog::GiftReceivedDialogUpdate(const Notification&) {
  ResetList();
  CreateList();
}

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
  if (!z._giftAllReceived && received.Count() == 1 && last.IsObject()) {
    eng::JsonValue params = eng::JsonValue::Object();
    params.Set("itemID", static_cast<int>(last["gift_item_id"].ToInt()));
    params.Set("pointID", static_cast<int>(last["point_id"].ToInt()));
    params.Set("count", static_cast<int>(last["count"].ToInt()));
    DialogManager::Instance().HashParams()["GiftReceived"] = params;
    if (auto* dialog = DialogManager::Instance().CreateDialog(Dialog::Name::GiftReceived)) {
      if (auto* title = dialog->TxtTitle()) title->SetText("プレゼント受け取り");
      // Its OK button only closes it.
      dialog->AddAction([dialog] { dialog->endAnimation({}, false); }, {}, {}, {});
    }
  }
  z.ClearReceivedGifts();
}

void GiftDialog::ReceiveAll() {
  _btnAllReceive->SetInteractable(false);
  giftbox::CheckThenReceive(
      this, [] { return true; }, [this] { ReceiveAllContinue(); },
      [this] { _btnAllReceive->SetInteractable(true); });
}

void GiftDialog::ReceiveAllContinue() {
  auto& z = ZarnManager::Instance();
  const bool server = z.Gifts().Count() > 0;
  const bool local = GiftManager::Instance().GetLocalGifts().Count() > 0;
  if (!server && !local) return;
  AudioManager::Instance().PlaySEOneShot("Sounds/se_ui_button1");
  MessageCenter::Instance().PostNotification(this, "ZarnGiftAllReceiveConnectingStart");
  // The local gifts follow the server's answer on the gift manager, which outlives this dialog.
  auto startLocal = [] {
    eng::StartRoutine(&GiftManager::Instance(),
                      GiftManager::Instance().ReceiveAllLocalGiftRequests());
  };
  if (server)
    z.ReceiveGift(ZarnDelegate(&GiftManager::Instance(), startLocal), true, true, 0);
  else
    startLocal();
}
