/*
 * Drives the title as a chain of tweens and delayed calls: the caution card gives way behind a
 * white flash, a request is chosen by user state, and one of two callbacks handles the answer and
 * calls Reveal, which brings up the controls. Both callbacks go on only if the client's
 * _isPointLoad is set, so that flag is their shared sign of a usable answer. A tap then reaches
 * the loading scene directly or through the terms dialogs, and _leaving keeps that exit from being
 * taken twice.
 */
#include "backend/scenes/title/zarn_title_scene.h"

#include <chrono>

#include "backend/backend_hooks.h"
#include "backend/client/zarn_manager.h"
#include "backend/dialogs/zarn_error_dialog.h"
#include "backend/gifts/gift_manager.h"
#include "backend/housead/house_ad_store.h"
#include "backend/notice/zarn_notice.h"
#include "backend/scenes/title/title_common.h"
#include "backend/transfer/inheritance_dialog.h"
#include "backend/transfer/zarn_transfer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_big_inner_scroll_view.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/ui/ui_manager.h"
#include "services/analytics/analyze_send_manager.h"
#include "services/notifications/mobile_notification_manager.h"
#include "services/video_ads/video_ad_manager.h"
#include "storage/audio/audio_manager.h"
#include "storage/audio/sound_keys.h"
#include "storage/clock/date_time_server.h"
#include "storage/save/save_manager.h"

using namespace std::chrono_literals;

namespace {
// White with zero alpha, so a later FadeTo brings an image in without changing its colour.
constexpr eng::Color kClearWhite{1, 1, 1, 0};
eng::Preferences& Prefs() {
  return *eng::Engine::Current().platform().preferences;
}
}  // namespace

void ZarnTitleScene::Awake() {
  VideoAdManager::Instance().InitUnityAds();
  // Multi-touch and the frame rate are the host's: one pointer and 60 frames a second already.
}

void ZarnTitleScene::Start() {
  auto& zarn = ZarnManager::Instance();
  ZarnTransfer::Install();
  MobileNotificationManager::RegisterChannel();
  MobileNotificationManager::CancelAll();
  UIManager::Instance().ClearAll();
  AudioManager::Instance().StopResetBgm();
  if (zarn._isInheritanceReceiving) {
    auto& save = SaveManager::Instance();
    save._isServerBackUping = false;
    // The receiving flag drops only when SaveAll reports success; after a failed save it stays up,
    // and the next Start that finds it tries again.
    if (save.SaveAll(false)) zarn._isInheritanceReceiving = false;
  }
  _btnMainScene->OnClick(this, [this] { OnTapToStart(); });
  // Hidden until Reveal, so the game cannot be entered before a request has been answered.
  _btnMainScene->object().SetActive(false);
  _btnInheritance->OnClick(this, [] { InheritanceDialogCreator::CreateDialog(nullptr); });
  _btnCacheClear->OnClick(
      this, [] { DialogManager::Instance().CreateDialog(Dialog::Name::CacheClearConfirm); });
  _btnMenu->OnClick([this] { OpenMenu(); }, 100);
  _debugs->SetActive(false);
  wakeAppEffect();
  AnalyzeSendManager::Instance().Initialized();
}

void ZarnTitleScene::wakeAppEffect() {
  _uiTops->SetActive(false);
  _uiBottoms->SetActive(false);
  _canvasGroupWarning->SetAlpha(1);
  // The card takes the taps while it is up, so they do not reach the controls beneath it.
  _canvasGroupWarning->SetBlocksRaycasts(true);
  _btnWarningSkip->SetInteractable(false);
  Tween(this, _txtWarning->FadeTo(1, 0.2s)).OnComplete([this] {
    for (eng::ui::Image* image : {_imgWhite.get(), _imgLogo.get(), _imgTapScreen.get()})
      image->SetColor(kClearWhite);
    if (auto* menuImage = _btnMenu->GetComponent<eng::ui::Image>())
      menuImage->SetColor(kClearWhite);
    // Keeps colour tinting off the menu image while the button is disabled and its alpha is being
    // faded; Reveal restores both settings after the fade.
    _btnMenu->button()->SetTransition(eng::ui::Transition::SpriteSwap);
    _btnMenu->button()->SetInteractable(false);
    // The handle is kept so that the skip button can cancel this call; otherwise the request
    // sequence would run a second time.
    _warningDelay = DelayedCall(this, 3s, [this] { StartZarnRequestAction(); });
    _warningDelay.RealTime();
    // Without agreed terms the card stays for the full 3 s. With them, skipping opens at 1.5 s, so
    // a tap at 2 s saves one second.
    if (!title_common::IsAgreeTermsOfService()) return;
    DelayedCall(this, 1.5s, [this] {
      _btnWarningSkip->SetInteractable(true);
      _btnWarningSkip->onClick().RemoveAllListeners();
      _btnWarningSkip->OnClick(this, [this] {
        // Disabled first, so a second tap cannot start the sequence again.
        _btnWarningSkip->SetInteractable(false);
        _warningDelay.Kill();
        StartZarnRequestAction();
      });
    }).RealTime();
  });
}

void ZarnTitleScene::StartZarnRequestAction() {
  // The swap happens at full white: the card turns transparent behind it, then the white fades to
  // show the title. Taps stay blocked until that fade ends, while the request already starts after
  // 0.05 s and runs alongside it.
  Tween(this, _imgWhite->FadeTo(1, 0.3s)).OnComplete([this] {
    AudioManager::Instance().PlayBgm(SoundKeys::BGM_UI_TITLE, true, true);
    _canvasGroupWarning->SetAlpha(0);
    Tween(this, _imgWhite->FadeTo(0, 0.4s)).OnComplete([this] {
      _canvasGroupWarning->SetBlocksRaycasts(false);
    });
    DelayedCall(this, 0.05s, [this] { ZarnStartRequest(); }).RealTime();
  });
}

void ZarnTitleScene::ZarnStartRequest() {
  auto& zarn = ZarnManager::Instance();
  // An answer that is neither a success nor a failure (a redirect, a bare 204), and a new-user
  // request that failed in transport, leave the client silent; the title would wait under its
  // background for good, so it shows the connection error with the status (-1 for the
  // transport), whose button starts the title again.
  auto unanswered = [life = eng::Ref<ZarnTitleScene>(this)](int httpStatus) {
    // The hook can fire late, so it holds its own reference and opens the dialog only if the scene
    // is still there.
    if (life) ZarnErrorDialogCreator::CreateRequestErrorDialog(httpStatus);
  };
  // In this mode no user is requested; only the game info is loaded, and the shorter callback
  // follows.
  if (zarn.zarnUserIDIssue == ZarnManager::ZarnUserIDIssue::No) {
    zarn.LoadGameInfo(
        ZarnDelegate(this,
                     [this] {
                       eng::LogInfo("state:" +
                                    ZarnManager::Instance().GetGame()["state"].ToString());
                       ZarnNotIssueRequestCallback();
                     }),
        true, unanswered);
    return;
  }
  // An empty key means that no user exists yet, so one is created; otherwise the points are loaded
  // for the known user.
  if (zarn.GetUserKey().empty()) {
    zarn.AddClientUser(ZarnDelegate(this, [this] { ZarnRequestCallback(); }), true, unanswered);
  } else {
    // Lowered before the request, so a value left by an earlier visit cannot pass the test in
    // ZarnRequestCallback.
    zarn._isPointLoad = false;
    zarn.LoadPoint(ZarnDelegate(this, [this] { ZarnRequestCallback(); }), true, unanswered);
  }
}

void ZarnTitleScene::ZarnRequestCallback() {
  auto& zarn = ZarnManager::Instance();
  // A maintenance answer has opened its own dialog; a new-user request that failed in transport
  // has its connection error from the unanswered hook.
  if (!zarn._isPointLoad) return;
  GiftManager::Instance().CheckUnReceiveGift();
  ZarnNotice::CheckUnreadNotice();
  // If the key is empty after this check, the scene is reloaded, and ZarnStartRequest then takes
  // the new-user branch.
  zarn.CheckInheritancedRequest(ZarnDelegate(this,
                                             [] {
                                               if (ZarnManager::Instance().GetUserKey().empty())
                                                 eng::SceneManager::LoadScene(SceneName);
                                             }),
                                true, true, true);
  zarn.UpdateRequestListCheck();
  zarn.ReRequestCheck2();
  _txtUserID->SetText("ユーザーID:" + zarn.GetUserKey());
  _txtUserID->object().SetActive(true);
  SetVersionText();
  zarn.ZarnConnectingFinished();
  Reveal();
  auto& save = SaveManager::Instance();
  // A one-time message: the mark is set back to 0 and saved as the dialog opens, so the next start
  // stays quiet.
  if (save.GetInt(SaveKey::SaveFileName::player, INHERITANCE_COMPLETED_AND_DATA_RESET) == 1) {
    DialogManager::Instance().CreateDialog(Dialog::Name::ZarnInheritanceCompleteDataReseted);
    save.SetInt(SaveKey::SaveFileName::player, INHERITANCE_COMPLETED_AND_DATA_RESET, 0);
    save.Save(SaveKey::SaveFileName::player);
  }
  if (Prefs().Get("zarn_inheritance_complete").value_or("0") == "1") {
    Prefs().Set("zarn_inheritance_complete", "0");
    // Flushed at once for the same reason, so that the reset mark is not merely held in memory.
    Prefs().Flush();
    DialogManager::Instance().CreateDialog(Dialog::Name::ZarnInheritanceComplete);
  }
  // Only a failed use of points has a message here, but any positive type is cleared, so it is not
  // reported again on the next visit.
  if (zarn.GetFailedRequestType() > 0) {
    if (zarn.GetFailedRequestType() == static_cast<int>(Zarn::RequestType::UsePoints))
      DialogManager::Instance().CreateDialog(Dialog::Name::ZarnFailedUsePointNotConsumed);
    zarn.SetFailedRequestType(static_cast<int>(Zarn::RequestType::None));
  }
  // The result is not needed here, since the controls are already being revealed; OnTapToStart
  // asks again and stops there if it is true.
  zarn.IsMustForceUpdate();
}

void ZarnTitleScene::ZarnNotIssueRequestCallback() {
  auto& zarn = ZarnManager::Instance();
  // The counterpart of ZarnRequestCallback for a player without an issued user: the id is hidden,
  // and the gift, notice and transfer checks are left out.
  if (!zarn._isPointLoad) return;
  _txtUserID->object().SetActive(false);
  SetVersionText();
  zarn.ZarnConnectingFinished();
  Reveal();
  if (zarn.GetFailedRequestType() > 0) {
    if (zarn.GetFailedRequestType() == static_cast<int>(Zarn::RequestType::UsePoints))
      DialogManager::Instance().CreateDialog(Dialog::Name::ZarnFailedUsePointNotConsumed);
    zarn.SetFailedRequestType(static_cast<int>(Zarn::RequestType::None));
  }
  zarn.IsMustForceUpdate();
}

void ZarnTitleScene::SetVersionText() {
  auto& zarn = ZarnManager::Instance();
  std::string version = "ver." + zarn._versionNo;
  // With "1.2" and "3" a debug build shows "ver.1.2_3", any other build "ver.1.2".
  if (title_common::IsDebugBuild()) version += "_" + zarn._debugVersion;
  _txtVersion->SetText(version);
}

void ZarnTitleScene::Reveal() {
  // The ad data is requested first, then the parts appear in steps: the bottom row at once, logo
  // and menu over 0.8 s, and after 1 s the top row, the start button and the blinking tap prompt.
  HouseAdStore::LoadHouseAdGroupData({});
  _uiBottoms->SetActive(true);
  DelayedCall(this, 1s, [this] {
    Tween(this, _imgTapScreen->FadeTo(1, 0.01s)).OnComplete([this] { animLogoFadeOut(); });
  }).RealTime();
  Tween(this, _imgLogo->FadeTo(1, 0.8s));
  if (auto* menuImage = _btnMenu->GetComponent<eng::ui::Image>())
    Tween(this, menuImage->FadeTo(1, 0.8s)).OnComplete([this] {
      // Enabled only once fully visible, undoing the state set in wakeAppEffect.
      _btnMenu->button()->SetInteractable(true);
      _btnMenu->button()->SetTransition(eng::ui::Transition::ColorTint);
    });
  DelayedCall(this, 1s, [this] {
    _uiTops->SetActive(true);
    _btnMainScene->object().SetActive(true);
    if (title_common::IsDebugBuild()) _debugs->SetActive(true);
    // On the production server the switch is hidden and the rest is skipped; elsewhere the version
    // text is red in the test server's debug mode and white outside it.
    if (title_common::IsZarnProductionServer()) {
      _btnDebugSwitch->object().SetActive(false);
      return;
    }
    _btnDebugSwitch->object().SetActive(true);
    _txtVersion->SetColor(title_common::IsTestServerBuildDebugMode() ? eng::Color{1, 0, 0, 1}
                                                                     : eng::Color{1, 1, 1, 1});
    // Cleared first so that one tap opens a single dialog.
    _btnDebugSwitch->onClick().RemoveAllListeners();
    _btnDebugSwitch->OnClick(this, [] {
      if (auto* d = DialogManager::Instance().CreateDialog(Dialog::Name::DebugModeSwitch))
        d->AddAction(
            [] {
              // The mode changes before the reload, so the whole start sequence, requests
              // included, runs again under the new mode.
              title_common::SwitchTestServerBuildDebugMode();
              eng::SceneManager::LoadScene(SceneName);
            },
            {}, {}, {});
    });
  }).RealTime();
}

void ZarnTitleScene::animLogoFadeIn() {
  // The two fades start each other on completion, which makes the prompt blink for as long as the
  // tweens run. One round takes 1 + 0.1 + 1.1 + 0.1 = 2.3 s, and Reveal enters it at the fade-out.
  Tween(this, _imgTapScreen->FadeTo(1, 0.1s)).Delay(1s).Ease(eng::Ease::OutCirc).OnComplete([this] {
    animLogoFadeOut();
  });
}

void ZarnTitleScene::animLogoFadeOut() {
  Tween(this, _imgTapScreen->FadeTo(0, 0.1s))
      .Delay(1.1s)
      .Ease(eng::Ease::InCirc)
      .OnComplete([this] { animLogoFadeIn(); });
}

void ZarnTitleScene::OnTapToStart() {
  if (_leaving) return;
  AudioManager::Instance().PlaySEOneShot(SoundKeys::SE_UI_TAP_TO_START);
  if (title_common::IsAgreeTermsOfService()) {
    // A required update keeps the player on the title, and as _leaving is still false, the next
    // tap checks again.
    if (ZarnManager::Instance().IsMustForceUpdate()) return;
    GoToLoading();
    return;
  }
  auto* before =
      DialogManager::Instance().CreateDialog(Dialog::Name::FirstAppLaunchTermsOfServiceBefore);
  if (!before) return;
  // The first action closes this dialog and opens the terms when its animation ends. The second
  // only closes it, so nothing is agreed and a later tap asks again.
  before->AddAction(
      [this, before] { before->endAnimation([this] { OpenTermsOfService(false); }, true); },
      [before] { before->endAnimation({}, false); }, {}, {});
}

void ZarnTitleScene::OpenTermsOfService(bool readOnly) {
  auto* dialog = DialogManager::Instance().CreateDialog(Dialog::Name::FirstAppLaunchTermsOfService);
  if (!dialog) return;
  eng::Object* area = dialog->object().FindDeep("_texts");
  auto* view = eng::Templates::Instantiate<DialogBigInnerScrollView>(
      DialogBigInnerScrollView::PrefabPath, area ? area : &dialog->object());
  auto& zarn = ZarnManager::Instance();
  if (view) view->SetText(zarn.HasGame() ? zarn.GetGame()["terms_of_service"].ToString() : "");
  if (!zarn.HasGame()) zarn.GetGame();  // opens the error dialog
  // Opened from the menu, the terms are for reading only: the first button is removed and no
  // action is attached, so the agreement cannot change here.
  if (readOnly) {
    if (eng::Object* buttons = dialog->object().FindDeep("_buttons"))
      if (!buttons->children().empty()) eng::Destroy(buttons->children()[0]);
    return;
  }
  dialog->AddAction(
      [this, dialog] {
        // Recorded before the closing animation, so the agreement does not depend on that
        // animation's callback.
        title_common::AgreeTermsOfService(true);
        dialog->endAnimation([this] { GoToLoading(); }, false);
      },
      {}, {}, {});
}

void ZarnTitleScene::GoToLoading() {
  // Set on the first pass and not lowered again in this scene, so repeated taps or callbacks load
  // the next scene once.
  if (_leaving) return;
  _leaving = true;
  DateTimeServer::SetTodays();
  _btnMainScene->SetInteractable(false);
  _btnMainScene->object().SetActive(false);
  _btnMenu->button()->SetInteractable(false);
  eng::SceneManager::LoadScene("LoadingScene");
}

void ZarnTitleScene::OpenMenu() {
  auto* menu = DialogManager::Instance().CreateDialog(Dialog::Name::TitleMenu);
  if (!menu) return;
  eng::Object* buttons = menu->object().FindDeep("_buttons");
  if (!buttons) return;
  // Matched to the dialog's buttons by position, so this order must follow the order of the
  // children under "_buttons".
  const std::function<void()> actions[] = {
      [] { title_common::ShowContactDialog(); },
      [this] { OpenTermsOfService(true); },
      [] { backend::OpenUrl(title_common::OfficialAccountUrl()); },
  };
  size_t i = 0;
  for (eng::Object* child : buttons->children()) {
    if (i >= std::size(actions)) break;
    // The index moves only when a child has a BaseButton, so other children use up no action, and
    // buttons beyond the third get none.
    if (auto* button = child->GetComponent<BaseButton>()) button->OnClick(actions[i++], 100);
  }
}
