/*
 * Adds backend error behaviour to the generic ZarnError dialog and fills in one of three views.
 * Build finds the texts and buttons by their position in the dialog, lets AddAction set the
 * default button actions, stores state and requestStatus, and then calls SetView, which reads
 * both. SetView therefore has to come last, since it also changes what AddAction set. CreateDialog
 * chooses the view by game state, CreateRequestErrorDialog by leaving the state at 0.
 */
#include "backend/dialogs/zarn_error_dialog.h"

#include "backend/backend_hooks.h"
#include "backend/client/zarn_manager.h"
#include "backend/dialogs/connecting.h"
#include "engine/scene/scene.h"
#include "framework/app_services/common_manager.h"
#include "framework/common/constant.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/framework_hooks.h"
#include "storage/clock/date_time_server.h"

namespace {

eng::ui::Text* TextAt(eng::Object* area, int index) {
  if (!area || index >= area->childCount()) return nullptr;
  return area->child(index)->GetComponentInChildren<eng::ui::Text>(true);
}

BaseButton* ButtonAt(eng::Object* area, int index) {
  if (!area || index >= area->childCount()) return nullptr;
  return area->child(index)->GetComponent<BaseButton>();
}

// The object at Wrapper/Text wins if it exists, even when it has no text component: the result is
// then null and the wider search does not run.
eng::ui::Text* LabelOf(BaseButton* button) {
  if (!button) return nullptr;
  if (eng::Object* label = button->object().Find("Wrapper/Text"))
    return label->GetComponent<eng::ui::Text>();
  return button->object().GetComponentInChildren<eng::ui::Text>(true);
}

void SetShown(const eng::Ref<BaseButton>& b, bool shown) {
  if (b) b->object().SetActive(shown);
}

}  // namespace

void ZarnErrorDialog::Awake() {
  // Takes one connecting overlay away, so that a spinner does not keep turning beside the error.
  Connecting::Remove();
}

// Sets the defaults that SetView builds on: Yes leads to the title, Close is hidden. The
// maintenance view replaces the first and shows the second.
void ZarnErrorDialog::AddAction() {
  if (_btnYes) _btnYes->OnClick([] { backend::TitleBack(); }, 100);
  SetShown(_btnClose, false);
  if (_textDebug) _textDebug->object().SetActive(false);
}

void ZarnErrorDialog::SetView() {
  auto setTexts = [this](const std::string& title, const std::string& message) {
    if (_txtTitle) _txtTitle->SetText(title);
    if (_txtMessage) _txtMessage->SetText(message);
  };
  if (state == Zarn::GameState::GAME_MAINTENANCE) {
    std::string message = Constant::ZarnErrorMaintenancesText;
    const ZarnManager& client = ZarnManager::Instance();
    if (client.HasGame()) {
      // A loaded record speaks for itself; the fixed text is for before the first answer.
      message = ZarnManager::Instance().GetGame()["maintenance_remarks"].ToString();
    }
    setTexts(Constant::ZarnErrorMaintenanceTitle, message);
    SetShown(_btnYes, true);
    if (_btnYes) {
      // AddAction gave this button the way back to the title; that listener has to go before the
      // button opens the official account page instead.
      if (auto* b = _btnYes->button()) b->onClick().RemoveAllListeners();
      _btnYes->OnClick(
          [] {
            backend::OpenUrl(CommonManager::GetOfficialAccountUrl());
            if (auto& f = FrameworkHooks::Get().sendGoToOfficialTwitter) f();
          },
          100);
      if (auto* label = LabelOf(_btnYes.get()))
        label->SetText(Constant::ZarnErrorMaintenanceButtonText);
    }
    SetShown(_btnClose, true);
    if (_btnClose)
      _btnClose->OnClick(
          [this] {
            auto& client = ZarnManager::Instance();
            std::string until =
                client.HasGame() ? client.GetGame()["maintenance_datetime"].ToString() : "";
            // Close goes to the title only once the announced end has been reached. With an end of
            // 10:00, a press at 10:05 returns to the title, while one at 9:55 just closes the
            // dialog.
            if (DateTimeServer::GetDateTime(until).ToSeconds() <=
                DateTimeServer::GetNowTime().ToSeconds())
              backend::TitleBack();
            eng::Destroy(&object());
          },
          100);
    return;
  }
  if (state == Zarn::GameState::GAME_DETH) {
    setTexts(Constant::ZarnErrorTitleServiceEnd, Constant::ZarnErrorMessageServiceEnd);
    // Close is still hidden from AddAction, so neither button is offered in this view.
    SetShown(_btnYes, false);
    return;
  }
  // Any other state is a connection error. On the title scene the text speaks of a relaunch
  // instead of a way back, and the code is appended to it: a requestStatus of 503 makes the
  // message end in 503.
  bool onTitle = eng::SceneManager::Active().name() == "ZarnTitleScene";
  setTexts(Constant::ZarnErrorTitleConnectingError,
           std::string(onTitle ? Constant::ZarnErrorMessageConnectingErrorAppReLaunch
                               : Constant::ZarnErrorMessageConnectingErrorTitleBack) +
               std::to_string(requestStatus));
  if (!onTitle) SetShown(_btnYes, true);
}

ZarnErrorDialog* ZarnErrorDialogCreator::Build(int state, int requestStatus) {
  CustomDialogManager* dialog =
      DialogManager::Instance().CreateDialog(Dialog::Name::ZarnError, true);
  if (!dialog) return nullptr;
  auto* error = dialog->object().AddComponent<ZarnErrorDialog>();
  error->_txtTitle = dialog->TxtTitle();
  error->_txtMessage = TextAt(dialog->Texts(), 0);
  error->_textDebug = TextAt(dialog->Texts(), 1);
  error->_btnYes = ButtonAt(dialog->Buttons(), 0);
  error->_btnClose = dialog->BtnClose();
  error->AddAction();
  error->state = state;
  error->requestStatus = requestStatus;
  error->SetView();
  return error;
}

void ZarnErrorDialogCreator::CreateDialog(int state) {
  eng::Object* canvas = eng::SceneManager::FindWithTag("ErrorDialogCanvas");
  // The state is part of the name, as in ZarnErrorDialog300, so a 300 and a 400 dialog can be open
  // together but not two of the same state.
  std::string name = "ZarnErrorDialog" + std::to_string(state);
  if (canvas)
    for (eng::Object* child : canvas->children())
      if (child->name() == name && !child->destroyed()) return;
  if (ZarnErrorDialog* made = Build(state, 0)) made->object().SetName(name);
}

eng::Object* ZarnErrorDialogCreator::CreateRequestErrorDialog(int requestStatus) {
  // State 0 matches no GameState value, which leads SetView to the connection error.
  ZarnErrorDialog* made = Build(0, requestStatus);
  return made ? &made->object() : nullptr;
}
