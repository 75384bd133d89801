/*
 * Wires the developer's button column and runs the data resets. Awake decides whether the column
 * lives, Start hides the riskier buttons and binds the clicks, and Toggle later shows or hides the
 * children. The fold has no flag of its own: it is read from the label on the toggle button.
 * TestDataReset is static and ends by loading the title scene.
 */
#include "debug/debug_buttons.h"

#include <array>

#include "backend/gifts/box/gift_dialog.h"
#include "backend/transfer/inheritance_dialog.h"
#include "debug/debug_notice_panel.h"
#include "debug/debug_only.h"
#include "debug/zarn_dialog_list_dialog.h"
#include "debug/zarn_user_data_dialog.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "framework/common/common.h"
#include "framework/dialog/dialog_manager.h"
#include "home/player/player_manager.h"
#include "services/notifications/mobile_notification_manager.h"
#include "storage/clock/date_time_server.h"
#include "storage/save/save_manager.h"

namespace {

// These stay where they are whichever way the column is folded.
constexpr std::array<std::string_view, 4> kNeverToggled = {
    "btnOpen", "btnGift", "btnCacheFileDelete", "btnCacheFileDownload"};

// Null when the active scene has no such canvas; the callers hand the result on as the parent.
eng::Object* DialogCanvas() {
  auto* canvas = Common::GetActiveSceneCanvas("DialogCanvas");
  return canvas ? &canvas->object() : nullptr;
}

}  // namespace

void DebugButtons::Awake() {
  _alive = DebugOnly(*this);
}

void DebugButtons::Start() {
  if (!_alive) return;
  // Folded at start-up: the buttons that wipe or reach into the backend wait for the toggle.
  for (auto* b : {_btnTestDataReset.get(), _btnTestPlayDataReset.get(), _btnDialogList.get(),
                  _btnInheritance.get(), _btnUserDataInfo.get()})
    b->object().SetActive(false);
  _btnOpen->OnClick(this, [this] { Toggle(); });
  _btnTestDataReset->OnClick(this, [] { TestDataReset(false); });
  _btnTestPlayDataReset->OnClick(this, [] { TestDataReset(true); });
  _btnDialogList->OnClick(this, [] { ZarnDialogListDialogCreator::CreateDialog(DialogCanvas()); });
  _btnInheritance->OnClick(this, [] { InheritanceDialogCreator::CreateDialog(nullptr); });
  _btnUserDataInfo->OnClick(this, [] { ZarnUserDataDialogCreator::CreateDialog(DialogCanvas()); });
  _btnPravikUpdate->OnClick(
      this, [] { DialogManager::Instance().CreateDialog(Dialog::Name::DebugPravikJsonUpdate); });
  _btnDateChange->OnClick(
      this, [] { DialogManager::Instance().CreateDialog(Dialog::Name::DebugDateChange); });
  _btnGiftDialog->OnClick(this, [] { GiftDialogCreator::CreateDialog(nullptr); });
  _btnNotice->OnClick(this, [] { DebugNoticePanel::Create(DialogCanvas()); });
  // Flips the stored tutorial flag, then relabels from the stored value rather than from a copy
  // kept here.
  _btnTutorialSwitch->OnClick(this, [this] {
    PlayerManager::TutorialFinish(!PlayerManager::IsTutorialFinish());
    UpdateTutorialButton();
  });
  UpdateTutorialButton();
}

// The label tells the state: with "Close" showing, a press hides the children and writes "DEBUG";
// with any other text, or no text component, it shows them and writes "Close". Changing
// kCloseLabel therefore changes the logic as well as the wording.
void DebugButtons::Toggle() {
  auto* label = _btnOpen->object().Find("Text");
  auto* text = label ? label->GetComponent<eng::ui::Text>() : nullptr;
  const bool closing = text && text->text() == kCloseLabel;
  SetLabel(*_btnOpen, closing ? kOpenLabel : kCloseLabel);
  for (eng::Object* child : object().children()) {
    bool exempt = false;
    // Matched by object name, so renaming one of these objects in the template takes away its
    // exemption. btnOpen must stay exempt, or folding would hide the toggle itself.
    for (auto name : kNeverToggled) exempt = exempt || child->name() == name;
    if (!exempt) child->SetActive(!closing);
  }
  // Has to come after the loop, which shows this button along with the others when the column
  // opens.
  if (auto* exportButton = object().Find("btnExportCacheFilesJson")) exportButton->SetActive(false);
}

void DebugButtons::UpdateTutorialButton() {
  SetLabel(*_btnTutorialSwitch,
           PlayerManager::IsTutorialFinish() ? "チュートリアル終了" : "チュートリアルなう");
}

void DebugButtons::SetLabel(eng::ui::Button& button, std::string_view text) {
  if (auto* label = button.object().Find("Text"))
    if (auto* t = label->GetComponent<eng::ui::Text>()) t->SetText(std::string(text));
}

// Returns false when the saves can't be cleared, and then no later step runs: preferences,
// notifications, time zone and scene are left alone.
bool DebugButtons::TestDataReset(bool keepPreferences) {
  auto& save = SaveManager::Instance();
  if (!save.ClearAll()) {
    eng::LogWarning("データを消せませんでした");
    return false;
  }
  // Written after the wipe, which would otherwise take it away too, and before SaveAll.
  save.SetInt(SaveKey::SaveFileName::player, "test", 1);
  save.SaveAll(false);
  if (!keepPreferences) {
    if (auto* prefs = eng::Engine::Current().platform().preferences) {
      prefs->DeleteAll();
      prefs->Flush();
    }
  }
  MobileNotificationManager::CancelAll();
  DateTimeServer::Instance().ClearMyTimeZone();
  // Comes last, so that the title scene is asked for only once the resets above have been made.
  eng::SceneManager::LoadScene("ZarnTitleScene");
  return true;
}
