/*
 * Drives the pages of the transfer dialog and leaves the requests to ZarnTransfer. Start wires the
 * buttons and subscribes to the notifications; a button handler either turns a page through Page
 * or starts a request. Answers come back by two routes: the delegate lowers _isConnecting, while
 * the notification handlers decide which page or error text is shown. _actionType remembers
 * whether the player chose sending (0) or receiving (1), and _isConnecting holds off a second
 * upload and Close.
 */
#include "backend/transfer/inheritance_dialog.h"

#include <chrono>

#include "backend/backend_hooks.h"
#include "backend/client/zarn_manager.h"
#include "backend/transfer/zarn_transfer.h"
#include "engine/anim/tween.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "framework/common/common.h"
#include "framework/dialog/dialog_manager.h"
#include "storage/audio/audio_manager.h"
#include "storage/clock/date_time_server.h"

using namespace std::chrono_literals;

namespace {
constexpr const char* kTitleScene = "ZarnTitleScene";
eng::Preferences& Prefs() {
  return *eng::Engine::Current().platform().preferences;
}
void Show(eng::Object* o, bool on) {
  o->SetActive(on);
}
}  // namespace

InheritanceDialog* InheritanceDialogCreator::CreateDialog(eng::Object* parent) {
  eng::Object* canvas = parent;
  // Without a parent the dialog goes under the active scene's UICanvas; if that is missing too,
  // canvas is passed on as null.
  if (!canvas)
    if (auto* c = Common::GetActiveSceneCanvas("UICanvas")) canvas = &c->object();
  auto* dialog =
      eng::Templates::Instantiate<InheritanceDialog>(InheritanceDialog::PrefabPath, canvas);
  if (!dialog) return nullptr;
  dialog->_inheritanceType = 0;
  dialog->object().SetActive(true);
  dialog->Reset();
  return dialog;
}

InheritanceDialog* InheritanceDialogCreator::CreateRestoreDialog(eng::Object* parent) {
  auto* dialog = CreateDialog(parent);
  // CreateDialog has just set the type to 0. Start picks its buttons and title from this field, so
  // the value has to be in place before Start runs.
  if (dialog) dialog->_inheritanceType = 1;
  return dialog;
}

// An empty issue time counts as 2019-05-20 00:00:00. With that and a periodDays of 30 the text
// names 2019年06月19日 00時00分 as the end.
std::string InheritanceDialog::TimeLimitText(const std::string& created, int periodDays) {
  const DateTime end =
      DateTimeServer::GetDateTime(created.empty() ? "2019-05-20 00:00:00" : created)
          .AddDays(periodDays);
  return "※この引継ぎデータは\n【" + end.Format("yyyy年MM月dd日 HH時mm分") +
         "】まで有効です\n　期間中に引継ぎを行なってください";
}

void InheritanceDialog::Start() {
  auto& zarn = ZarnManager::Instance();
  // If the user key is empty once the answer is in, the player goes back to the title: the
  // ZarnTransfer requests made from here all return early without one.
  zarn.CheckInheritancedRequest(ZarnDelegate(this,
                                             [] {
                                               if (ZarnManager::Instance().GetUserKey().empty())
                                                 eng::SceneManager::LoadScene(kTitleScene);
                                             }),
                                true, true, true);
  // These strings have to match the posted names and the handlers listed in ENG_NOTIFICATIONS; a
  // name left out here leaves its handler uncalled.
  for (const char* name :
       {"AddInheritance", "ErrorInheritance", "ErrorConnect", "ReceiveInheritanceData",
        "ReceiveErrorSameUser", "ErrorCodeMissing", "ErrorUserMissing"})
    MessageCenter::Instance().AddObserver(this, name);
  // Type 0 offers sending and receiving; any other type offers the restore button alone.
  const bool normal = _inheritanceType == 0;
  Show(&_btnChoiceSend->object(), normal);
  Show(&_btnChoiceReceive->object(), normal);
  Show(&_btnChoiceRestore->object(), !normal);
  SetTitle(normal ? "データの引継ぎ" : "ゲームデータの復元",
           normal ? TitleType::BigDialog : TitleType::SmallDialog);
  Show(&_txtReceiveMessage->object(), normal);

  // The rules page opens from the delegate, after the switch to in-preparation. With no password
  // stored yet the request calls the delegate at once, so a first transfer goes on without a round
  // trip.
  _btnChoiceSend->OnClick(this, [this] {
    ZarnTransfer::DataSaveInPreparationSwitchRequest(
        ZarnDelegate(this,
                     [this] {
                       _actionType = 0;
                       Page(_choices.get(), _rules.get(), "引き継ぎに関する注意",
                            TitleType::SmallDialog);
                     }),
        true);
  });
  _btnChoiceReceive->OnClick(this, [this] {
    _actionType = 1;
    Page(_choices.get(), _rules.get(), "引き継ぎに関する注意", TitleType::SmallDialog);
  });
  // Restoring skips the rules page and keeps the current title.
  _btnChoiceRestore->OnClick(this, [this] {
    Page(_choices.get(), _receives.get(), _txtTitle->text(), TitleType::SmallDialog);
  });
  // Sending and receiving share the rules page, so _actionType picks the page that follows.
  _btnRuleYes->OnClick(this, [this] {
    if (_actionType == 1)
      Page(_rules.get(), _receives.get(), "引継ぎコード入力", TitleType::BigDialog);
    else
      Page(_rules.get(), _sends.get(), "データの保存", TitleType::SmallDialog);
  });
  _btnRuleNo->OnClick(this, [this] { DialogManager::RunEndAnimation(&object(), {}); });
  _btnSend->OnClick(this, [this] {
    // Hidden before the request starts, so that a second tap has nothing to hit.
    _btnSend->object().SetActive(false);
    OnSend();
  });
  // The retry page brings the send page back whole, its button included.
  _btnSendFailedRetry->OnClick(this, [this] {
    _sendFailed->SetActive(false);
    _sends->SetActive(true);
    _btnSend->object().SetActive(true);
  });
  _btnReceive->OnClick(this, [this] { OnReceiveRequest(); });
  _btnClose->OnClick(this, [this] { Close(); });
  Reset();
  startAnimation();
}

void InheritanceDialog::SetTitle(const std::string& text, TitleType type) {
  _txtTitle->SetText(text);
  auto& t = _txtTitle->object().transform();
  auto pos = t.localPosition();
  // One panel serves every page, so both kinds sit in its header band.
  (void)type;
  pos.y = 496;
  t.SetLocalPosition(pos);
}

// Runs from CreateDialog and again at the end of Start, so it must give the same state however
// often it is called.
void InheritanceDialog::Reset() {
  _inputFieldUserId->SetText("");
  _inputFieldPassword->SetText("");
  _isConnecting = false;
  _choices->SetActive(true);
  for (eng::Object* page : {_sends.get(), _sendComplete.get(), _sendFailed.get(), _receives.get(),
                            _receiveComplete.get()})
    page->SetActive(false);
  _txtReceiveAlert->object().SetActive(false);
  _txtReceiveErrorDifferentPlatform->object().SetActive(false);
}

void InheritanceDialog::startAnimation() {
  AudioManager::Instance().PlaySEOneShot("Sounds/se_ui_button1");
  Tween(this, _imgBg->ColorTo({72 / 255.f, 72 / 255.f, 72 / 255.f, 1}, 0.25s));
  // Alpha drops to 0 first so that each new page fades in over 0.25 s; still at 1 from the page
  // before, it would have nothing to fade.
  _canvasGroup->SetAlpha(0);
  Tween(this, _canvasGroup->FadeTo(1, 0.25s));
  _canvasGroup->SetInteractable(true);
}

// Plays no tween: it locks input and runs finishAction before it returns. Input stays locked until
// startAnimation is called.
void InheritanceDialog::endAnimation(const std::function<void()>& finishAction) {
  _canvasGroup->SetInteractable(false);
  if (finishAction) finishAction();
}

// Swaps the pages between endAnimation and startAnimation, while input is locked. `from` has to be
// the page now showing, since no other page is hidden.
void InheritanceDialog::Page(eng::Object* from, eng::Object* to, const std::string& title,
                             TitleType type) {
  endAnimation([this, from, to, title, type] {
    from->SetActive(false);
    SetTitle(title, type);
    to->SetActive(true);
    startAnimation();
  });
}

void InheritanceDialog::OnSend() {
  if (_isConnecting) {
    eng::LogInfo("通信中");
    return;
  }
  // Raised before either branch below, so a repeated call ends at the check above until Upload's
  // delegate lowers it.
  _isConnecting = true;
  auto& zarn = ZarnManager::Instance();
  // A stored password means that a code was issued before, and the save may have been moved with
  // it since. That is asked first; an empty user key afterwards leads to the title instead of an
  // upload.
  if (!zarn.IsPasswordStored()) {
    Upload();
    return;
  }
  zarn.CheckInheritancedRequest(ZarnDelegate(this,
                                             [this] {
                                               if (ZarnManager::Instance().GetUserKey().empty())
                                                 eng::SceneManager::LoadScene(kTitleScene);
                                               else
                                                 Upload();
                                             }),
                                true, true, true);
}

// The delegate only lowers the flag. The page turns when a notification such as AddInheritance or
// ErrorInheritance arrives.
void InheritanceDialog::Upload() {
  ZarnTransfer::SendSaveData(ZarnDelegate(this, [this] { _isConnecting = false; }), true,
                             ZarnTransfer::DATA_BACK_UP_TYPE_INHERITANCE_CODE_ISSUANCE);
}

void InheritanceDialog::OnReceiveRequest() {
  const std::string id = _inputFieldUserId->text(), password = _inputFieldPassword->text();
  // One input failing the check is enough for the alert; nothing is sent and _isConnecting is not
  // touched.
  if (!Common::IsEiSuuji(id) || !Common::IsEiSuuji(password)) {
    _txtReceiveAlert->object().SetActive(true);
    return;
  }
  // Takes away the connection error of an earlier try.
  _txtReceiveErrorConnect->object().SetActive(false);
  _isConnecting = true;
  ZarnTransfer::SendReceiveRequest(ZarnDelegate(this, [this] { _isConnecting = false; }), true, id,
                                   password);
}

// SendSaveData stores the issue time before it posts this notification, so the time limit shown
// belongs to the new code.
void InheritanceDialog::AddInheritance(const Notification&) {
  auto& zarn = ZarnManager::Instance();
  _txtClientUserId->SetText(zarn.GetUserKey());
  _txtClientPassword->SetText(zarn.GetPassword());
  const eng::JsonValue& game = zarn.GetGame();
  _txtTimeLimit->SetText(TimeLimitText(Prefs().Get(ZarnTransfer::INHERITANCE_CREATED).value_or(""),
                                       static_cast<int>(game["inheritance_period"].ToInt())));
  SetTitle("データの保存", TitleType::BigDialog);
  _sends->SetActive(false);
  _sendFailed->SetActive(false);
  _sendComplete->SetActive(true);
}

void InheritanceDialog::ErrorInheritance(const Notification&) {
  _sends->SetActive(false);
  _sendFailed->SetActive(true);
}

// Serves both directions: an active send page tells that an upload failed. Otherwise the error
// text for receiving is shown.
void InheritanceDialog::ErrorConnect(const Notification&) {
  if (_sends->activeSelf()) {
    _sends->SetActive(false);
    _sendFailed->SetActive(true);
  } else {
    _txtReceiveErrorConnect->object().SetActive(true);
  }
}

void InheritanceDialog::ReceiveErrorSameUser(const Notification&) {
  _receives->SetActive(false);
  _receiveErrorSameUser->SetActive(true);
  SetTitle("引継ぎコード入力", TitleType::SmallDialog);
}

void InheritanceDialog::ErrorCodeMissing(const Notification&) {
  _txtReceiveAlert->object().SetActive(true);
  // Close refuses to work while the flag is up. The receive page stays open for another try.
  _isConnecting = false;
}

void InheritanceDialog::ErrorUserMissing(const Notification&) {
  _txtReceiveAlert->object().SetActive(true);
  _isConnecting = false;
}

// Arrives after the new save and user key are already in place, so the dialog only moves forward:
// the close button goes, and the completion request leads on to the title.
void InheritanceDialog::ReceiveInheritanceData(const Notification&) {
  _btnClose->object().SetActive(false);
  backend::CancelAllNotifications();
  _receives->SetActive(false);
  _receiveComplete->SetActive(true);
  SetTitle("データの引継ぎ中", TitleType::SmallDialog);
  _isConnecting = true;
  // The completion's answer changes what is stored even if this dialog is gone by then; the
  // title only follows while it is here.
  ZarnTransfer::SendCompleteRequest(ZarnDelegate(this,
                                                 [this] {
                                                   _isConnecting = false;
                                                   // The page stays up for 3.5 s before the title
                                                   // loads. The completion mark is flushed before
                                                   // LoadScene, so it is stored by the time the title
                                                   // starts.
                                                   DelayedCall(this, 3.5s, [this] {
                                                     _txtReceiving->object().SetActive(false);
                                                     _txtReceiveComplete->object().SetActive(true);
                                                     Prefs().Set("zarn_inheritance_complete", "1");
                                                     Prefs().Flush();
                                                     eng::SceneManager::LoadScene(kTitleScene);
                                                   }).RealTime();
                                                 }),
                                    true, ZarnTransfer::ReceivedUserId(),
                                    ZarnTransfer::ReceivedPassword());
}

void InheritanceDialog::Close() {
  // _closing keeps a second tap during the end animation from closing twice.
  if (_isConnecting || _closing) return;
  AudioManager::Instance().PlaySEOneShot("Sounds/se_ui_cancel");
  eng::LogInfo("ダイアログを非表示");
  // _actionType is also 0 before anything is chosen, hence the check that the choice page has been
  // left. The switch back is sent with an empty delegate, so closing does not wait for its answer.
  if (_actionType == 0 && !_choices->activeSelf()) {
    eng::LogError("待機中にスイッチ");
    ZarnTransfer::DataSaveInPreparationSwitchRequest(ZarnDelegate(this, [] {}), false);
  }
  _closing = true;
  DialogManager::RunEndAnimation(&object(), {});
}
