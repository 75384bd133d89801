/*
 * Shows a modal dialog that waits for ZarnConnectingFinished and uses the request type in it to
 * decide when to go. Awake signs up for the notifications; the handler then closes at once, after
 * a delay, or not at all. Every closing path shown here ends in ConnectingDialogDestroy, which
 * acts once. The DATASAVE_NOW_KEY preference turns on the saving text in Start and is put back to
 * 0 on closing.
 */
#include "backend/dialogs/connecting_dialog.h"

#include "backend/client/zarn_manager.h"
#include "engine/anim/tween.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "framework/common/common.h"

using namespace std::chrono_literals;

namespace {
eng::Preferences& Prefs() {
  return *eng::Engine::Current().platform().preferences;
}
int DataSaveNow() {
  try {
    // A missing key counts as 0; stoi throws on text that is no number or is too large, and that
    // becomes 0 too.
    return std::stoi(Prefs().Get(ZarnManager::DATASAVE_NOW_KEY).value_or("0"));
  } catch (...) {
    return 0;
  }
}
}  // namespace

eng::Object* ConnectingDialogCreator::CreateDialog(eng::Object* parent) {
  if (!parent)
    if (eng::ui::Canvas* canvas = Common::GetActiveSceneCanvas("UICanvas"))
      parent = &canvas->object();
  if (!parent) return nullptr;
  eng::Object* made = eng::Templates::Instantiate("Prefabs/ConnectingDialog", parent);
  // The flag starts false whatever the prefab holds; a caller that wants the dialog to stay sets
  // it on the returned object.
  if (made)
    if (auto* dialog = made->GetComponent<ConnectingDialog>())
      dialog->notCloseZarnConnectingFinished = false;
  return made;
}

void ConnectingDialog::Awake() {
  auto& center = MessageCenter::Instance();
  center.AddObserver(this, "ZarnConnectingFinished");
  center.AddObserver(this, "ConnectingDialogDestroy");
  _imgBg->SetColor({1, 1, 1, 0});
  eng::Tween(this, _imgBg->ColorTo({0.75f, 0.75f, 0.75f, 0.5f}, 0.2s));
  eng::Templates::Instantiate("Prefabs/Connecting/ConnectingAnimation", &object());
}

void ConnectingDialog::Start() {
  object().transform().SetLocalScale({1, 1, 1});
  _txtDataSaving->object().SetActive(DataSaveNow() > 0);
}

void ConnectingDialog::ZarnConnectingFinished(const Notification& note) {
  int type = note.data.Has("requestType") ? static_cast<int>(note.data["requestType"].ToInt()) : 0;
  if (!note.data.Has("requestType")) {
    if (!notCloseZarnConnectingFinished) ConnectingDialogDestroy();
    return;
  }
  // The three named cases don't look at notCloseZarnConnectingFinished; that flag holds back just
  // the default case and a note without a type.
  switch (static_cast<Zarn::RequestType>(type)) {
    case Zarn::RequestType::UsePoints:
      CloseAfter(0.4f);
      break;
    case Zarn::RequestType::SendSecretGameData:
      CloseAfter(Prefs().Get(ZarnManager::CLIENT_PASSWORD_KEY).value_or("").empty() ? 1.0f : 1.3f);
      break;
    case Zarn::RequestType::CheckInheritanceNotAutoClose:
      eng::LogError("CheckInheritanceNotAutoClose");
      break;
    default:
      if (!notCloseZarnConnectingFinished) ConnectingDialogDestroy();
      break;
  }
}

void ConnectingDialog::CloseAfter(float seconds) {
  eng::DelayedCall(this, eng::Seconds(seconds), [this] { ConnectingDialogDestroy(); });
}

void ConnectingDialog::ConnectingDialogDestroy(const Notification&) {
  ConnectingDialogDestroy();
}

void ConnectingDialog::ConnectingDialogDestroy() {
  // A request with Finish::Twice posts its end twice, so a second close, direct or delayed, can
  // arrive; it must do nothing.
  if (closing_) return;
  closing_ = true;
  if (DataSaveNow() != 0) {
    Prefs().Set(ZarnManager::DATASAVE_NOW_KEY, "0");
    Prefs().Flush();
  }
  // The background fade lasts 0.2 s, and a quick answer can close the dialog while it still runs.
  eng::Tweens::KillTarget(_imgBg.get());
  eng::Destroy(&object());
}
