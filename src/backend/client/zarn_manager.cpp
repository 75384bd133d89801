// Creation, the per-frame stream and the clock's tick, the notification handlers, the failure
// paths and going to the background and back.
#include "backend/client/zarn_manager.h"

#include <filesystem>

#include "backend/backend_hooks.h"
#include "backend/dialogs/connecting.h"
#include "backend/dialogs/connecting_dialog.h"
#include "backend/dialogs/zarn_error_dialog.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/singleton.h"
#include "engine/scene/templates.h"
#include "framework/common/common.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "storage/clock/date_time_server.h"
#include "storage/save/save_manager.h"

using namespace std::chrono_literals;

namespace {
eng::Preferences& Prefs() {
  return *eng::Engine::Current().platform().preferences;
}
}  // namespace

ZarnManager& ZarnManager::Instance() {
  ZarnManager& self = eng::Singleton<ZarnManager>::Instance(true);
  // Runs on every call, not just on the one that creates the client.
  self.NotificationAdd();
  return self;
}

bool ZarnManager::Exists() {
  return eng::Singleton<ZarnManager>::Exists();
}

eng::Stream ZarnManager::OnUpdate() {
  return Instance().update;
}

eng::Stream ZarnManager::CompleteRequestServerTime() {
  return Instance().completeRequestServerTime;
}

void ZarnManager::Awake() {
  const auto& identity = eng::Engine::Current().platform().identity;
  _versionFullNo = identity.version;
  // Keeps the part before the first underscore, so "1.2.0_5" gives "1.2.0". Without an underscore
  // find returns npos and the whole version is kept.
  _versionNo = _versionFullNo.substr(0, _versionFullNo.find('_'));
  _uniqueId = identity.packageId;
  _platformId = static_cast<int>(Zarn::Platform::ANDROID_OS);
  _isConnecting = false;
  adSetting.clear();
  // One shared per-frame source for every subscriber, and the game clock's tick on its sample.
  update = eng::EveryUpdate();
  // The game clock moves on once per one-second sample, and this tick is withheld while an
  // inheritance is being received.
  update.Sample(1s).Subscribe(this, [this] {
    if (!_isInheritanceReceiving) DateTimeServer::IncrementServerTime();
  });
  // The tap effect lives as long as the client; a build without its template has none.
  const auto& folders = eng::Engine::Current().platform().folders;
  if (std::filesystem::exists(folders.resources / "Prefabs" / "TapEffect.xml"))
    eng::Templates::Instantiate("Prefabs/TapEffect", &object());
}

void ZarnManager::NotificationAdd() {
  auto& center = MessageCenter::Instance();
  for (const char* name :
       {"ZarnConnectingStart", "ZarnGiftAllReceiveConnectingStart", "ZarnConnectingFinished",
        "ZarnErrorIssuedClientPasswordCompleted", "ZarnInheritancePointDataUpdated"})
    center.AddObserver(this, name);
}

// Touches no input state itself. It posts the start notification for false and the finish one for
// true, and the handlers below open the dialog or check the game state.
void ZarnManager::SetEventSystemEnabled(bool flg) {
  eng::JsonValue data = eng::JsonValue::Object();
  data.Set("requestType", _requestType);
  MessageCenter::Instance().PostNotification(
      this, flg ? "ZarnConnectingFinished" : "ZarnConnectingStart", data);
}

void ZarnManager::ZarnConnectingStart(const Notification&) {
  eng::ui::Canvas* canvas = Common::GetActiveSceneCanvas("UICanvas");
  // The search for an open clone keeps overlapping requests from stacking a second dialog on the
  // canvas.
  if (!canvas || canvas->object().Find("ConnectingDialog(Clone)")) return;
  ConnectingDialogCreator::CreateDialog(nullptr);
}

void ZarnManager::ZarnGiftAllReceiveConnectingStart(const Notification&) {
  if (!Common::GetActiveSceneCanvas("DialogCanvas")) return;
  if (eng::Object* made = ConnectingDialogCreator::CreateDialog(nullptr))
    if (auto* dialog = made->GetComponent<ConnectingDialog>())
      dialog->notCloseZarnConnectingFinished = true;
}

// False means no game record has been taken yet, and state is then left as it was.
bool ZarnManager::IsOwnGameRecordState(int& state) const {
  if (!_game.IsObject()) return false;
  state = static_cast<int>(_game["state"].ToInt());
  return true;
}

void ZarnManager::ZarnConnectingFinished(const Notification&) {
  ZarnConnectingFinished();
}

// Reached through the finish notification, so a stored record in a state other than GAME_ACTIVE
// brings up the error dialog after whichever request happened to end. Before the first record it
// does nothing.
void ZarnManager::ZarnConnectingFinished() {
  int state = 0;
  if (IsOwnGameRecordState(state) && state != Zarn::GameState::GAME_ACTIVE)
    ZarnErrorDialogCreator::CreateDialog(state);
}

void ZarnManager::ZarnErrorIssuedClientPasswordCompleted(const Notification&) {
  eng::LogError("Zarn:発行済の引継ぎパスワードで引継ぎ済みのためタイトルへ戻ります");
  backend::TitleBack();
}

void ZarnManager::ZarnInheritancePointDataUpdated(const Notification&) {
  if (!IsPasswordStored()) return;
  eng::LogError("Zarn:ポイントが変わったのでデータを送り直します");
  // Written and flushed before the save, so the mark stays even when SaveAll fails or no
  // silentReupload is set.
  Prefs().Set(DATASAVE_NOW_KEY, "1");
  Prefs().Flush();
  // The upload itself belongs to the save transfer, which fills this in.
  if (SaveManager::Instance().SaveAll(false) && silentReupload) silentReupload();
}

void ZarnManager::SetFailedRequestType(int requestType) {
  Prefs().Set(FAILED_REQUEST_TYPE_KEY, std::to_string(requestType));
  Prefs().Flush();
}

// Gives 0 when nothing is stored, and also when the text is no number or exceeds an int, because
// std::stoi throws for both.
int ZarnManager::GetFailedRequestType() const {
  auto v = Prefs().Get(FAILED_REQUEST_TYPE_KEY);
  if (!v) return 0;
  try {
    return std::stoi(*v);
  } catch (...) {
    return 0;
  }
}

void ZarnManager::FailedCallback(int state) {
  eng::LogError("FailedCallback" + std::to_string(state));
  ZarnErrorDialogCreator::CreateRequestErrorDialog(state);
  // RunRequest passes -1 for a transport failure, and just that state records the request type. A
  // state taken from an answer shows the dialog without storing anything.
  if (state == -1) SetFailedRequestType(_requestType);
}

void ZarnManager::ShowZarnErrorDialog() {
  ZarnErrorDialogCreator::CreateDialog(0);
}

void ZarnManager::ShowMaintenanceTitleBackDialog(const std::string& text) {
  CustomDialogManager* dialog =
      DialogManager::Instance().CreateDialog(Dialog::Name::MaintenanceTitleBack);
  if (!dialog) return;
  if (eng::Object* texts = dialog->Texts(); texts && texts->childCount() > 0)
    if (auto* first = texts->child(0)->GetComponent<eng::ui::Text>()) first->SetText(text);
  // The way back to the title is attached even when the dialog has no text to fill. The other
  // three actions stay empty.
  dialog->AddAction([] { backend::TitleBack(); }, {}, {}, {});
}

void ZarnManager::OnApplicationPause(bool paused) {
  if (paused) {
    eng::LogInfo("中断");
    // Cancelling comes first so that it cannot take away the notifications sent just below. Those
    // need a finished tutorial and a game record, and an unset isTutorialFinish hook means that
    // none are sent.
    backend::CancelAllNotifications();
    auto& hooks = BackendHooks::Get();
    if (hooks.isTutorialFinish && hooks.isTutorialFinish() && HasGame()) {
      if (hooks.sendRegularMobileNotification) hooks.sendRegularMobileNotification();
      if (hooks.sendExpTankMaxMobileNotification) hooks.sendExpTankMaxMobileNotification();
    }
    return;
  }
  Resume();
}

void ZarnManager::Resume() {
  eng::LogInfo("復帰");
  backend::CancelAllNotifications();
  // Without a game record the return ends here, with no connecting display and no time request.
  if (!HasGame()) return;
  Connecting::Show();
  // The answer may arrive after the client is gone, so the callback holds a tracked reference
  // instead of a bare this. The connecting display is removed either way, while
  // completeRequestServerTime fires just for a client that still exists.
  DateTimeServer::RequestServerTime([life = eng::Ref<ZarnManager>(this)] {
    Connecting::Remove();
    if (auto* self = life.get()) self->completeRequestServerTime.Emit();
  });
}
