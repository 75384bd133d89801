/*
 * Runs the prize wheel from opening to fade-out as a small state machine. Awake starts a normal
 * spin; FixedUpdate turns the wheel and, after a tap, looks for the window of the prize already
 * drawn, where a tween takes over and ends in the payment. Closing the result of a normal spin
 * leads to the video offer, whose reward starts a second spin. _rouletteState decides which taps
 * count, while _rouletteType decides the amounts and what is saved.
 */
#include "features/roulette/login_roulette.h"

#include <string>

#include "backend/client/zarn_manager.h"
#include "engine/anim/tween.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "framework/app_services/common_manager.h"
#include "framework/common/common.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/routines/utility.h"
#include "home/home_hooks.h"
#include "home/player/player_manager.h"
#include "services/analytics/adjust_const.h"
#include "services/analytics/analyze_send_manager.h"
#include "services/video_ads/video_ad_manager.h"
#include "storage/audio/audio_manager.h"
#include "storage/audio/sound_keys.h"

namespace {
constexpr double kSpan = 100;
constexpr const char* LoginRouletteReceiveText = "{0}  ▶   {1}\n{2}を入手しました";
}  // namespace

void LoginRoulette::ShowLoginRoulette(Action actionClose) {
  auto* canvas = Common::GetActiveSceneCanvas("DialogCanvas");
  auto* roulette =
      eng::Templates::Instantiate<LoginRoulette>(kTemplate, canvas ? &canvas->object() : nullptr);
  // With no wheel to close later, the callback runs at once so the caller is not left waiting.
  if (!roulette) {
    if (actionClose) actionClose();
    return;
  }
  roulette->_actionClose = std::move(actionClose);
}

void LoginRoulette::Awake() {
  _btnRoulette->OnClick([this] { OnTapStop(); }, kSpan);
  _btnReceiveClose->OnClick([this] { OnReceiveClose(); }, kSpan);
  eng::Tween(this, _imgEffect->object().transform().RotateTo(360, eng::Seconds(6), true))
      .Ease(eng::Ease::Linear)
      .Loops(-1);
  SetRouletteType(RouletteType::Normal);
  SetDebugs();
}

// Only the normal type starts spinning here; a reward spin waits until PlayRewardMovie starts it.
// The labels follow the type, so segment 2 reads ×5 normally and ×10 as a reward.
void LoginRoulette::SetRouletteType(RouletteType rouletteType) {
  _rouletteType = rouletteType;
  _roulettes->SetActive(true);
  _receives->SetActive(false);
  const bool normal = rouletteType == RouletteType::Normal;
  _normals->SetActive(normal);
  _rewards->SetActive(!normal);
  if (!normal) {
    // The offer itself is dialog 87's.
    if (_btnMovieReward) _btnMovieReward->object().SetActive(false);
    if (_btnClose) _btnClose->object().SetActive(false);
  }
  for (int i = 0; i < static_cast<int>(roulette::kGiftItems.size()); ++i) {
    auto* label = _rouletteBase->Find("txtGiftCount" + std::to_string(i));
    if (auto* text = label ? label->GetComponent<eng::ui::Text>() : nullptr)
      text->SetText("×" + std::to_string(roulette::PaidCount(i, rouletteType)));
  }
  if (normal) StartRoulette();
}

// The prize is settled here, and the rest of the spin only brings the wheel to it. Prize 2, for
// example, gets stop window (6 - 2) % 6 = 4, whose last leg ends at 60 * 2 - 360 = -240 degrees.
void LoginRoulette::StartRoulette() {
  _rouletteState = RouletteState::Run;
  _paid = false;
  _randGiftNo = eng::Random::Range(0, 6);
  if (CommonManager::IsDebugBuild() && _debugAll) {
    _randGiftNo = _debugNextGiftNo;
    _debugNextGiftNo = (_debugNextGiftNo + 1) % 6;
  }
  _stopRotateZ = roulette::StopRotateZ(_randGiftNo);
  _stopNo = roulette::StopNo(_randGiftNo);
  // The debug run button can restart a running wheel, so the old endless pulse goes before a new
  // one starts.
  eng::Tweens::KillTarget(&_btnRoulette->object());
  eng::Tween(this, _btnRoulette->object().transform().ScaleTo(1.15f, eng::Seconds(0.4f)))
      .Loops(-1, eng::LoopType::Yoyo)
      .Id("RoulettePulse");
  AudioManager::Instance().PlaySE(SoundKeys::SE_UI_LOGIN_BONUS_ROULETTE, true);
}

void LoginRoulette::FixedUpdate() {
  auto& wheel = _rouletteBase->transform();
  switch (_rouletteState) {
    case RouletteState::Run:
      wheel.SetLocalRotation(_rotate);
      _rotate = roulette::StepRotate(_rotate, roulette::kRotateSpeed);
      break;
    case RouletteState::ClearSpace:
      wheel.SetLocalRotation(_rotate);
      _rotate = roulette::StepRotate(_rotate, roulette::kClearSpaceSpeed);
      // The windows are 10 degrees wide and the step is 6.5, so a pass cannot jump over one. The
      // tween starts from the angle last shown, one step behind: caught at -70, the wheel stands
      // at -63.5 and has 176.5 degrees to go to -240, still under half a turn.
      if (roulette::InWindow(_stopNo, _rotate)) StartUntilStop();
      break;
    case RouletteState::Stop:
    // The tween owns the rotation now; setting the angle here as well would fight it.
    case RouletteState::UntilStop:
      break;
  }
}

void LoginRoulette::OnTapStop() {
  if (_rouletteState != RouletteState::Run) return;
  AudioManager::Instance().StopSE();
  AudioManager::Instance().PlaySEOneShot(SoundKeys::SE_UI_LOGIN_BONUS_ROULETTE_STOP);
  eng::Tweens::KillTarget(&_btnRoulette->object());
  _btnRoulette->object().transform().SetLocalScale({1, 1, 1});
  _rouletteState = RouletteState::ClearSpace;
}

void LoginRoulette::StartUntilStop() {
  _rouletteState = RouletteState::UntilStop;
  const auto& window = roulette::kStopWindows[_stopNo];
  auto& wheel = _rouletteBase->transform();
  auto seq = eng::Sequence(this);
  // Where the resting angle lies past the full turn, the way is split at 0: prize 5 is caught
  // between -250 and -240, turns to 0 and then on to -60. The loop stops at `legs` because a
  // one-leg window leaves its second entry blank.
  for (int i = 0; i < window.legs; ++i) {
    const auto& leg = window.leg[i];
    seq.Append(wheel.RotateTo(leg.to, eng::Seconds(leg.seconds))
                   .Ease(leg.easeOutSine ? eng::Ease::OutSine : eng::Ease::Linear));
  }
  seq.Then([this] { StopRouletteAction(); });
}

void LoginRoulette::StopRouletteAction() {
  if (_paid) return;
  _paid = true;
  const auto& gift = roulette::kGiftItems[_randGiftNo];
  const int count = roulette::PaidCount(_randGiftNo, _rouletteType);
  const auto data = ZarnManager::Instance().GetItem(gift.Item);
  Utility::SetImage(*_imgGetItem, data.FileName, "Item", true);
  // Read before the payment, since the text shows both counts: with 1,200 held, prize 2 on a
  // reward spin gives 1,200 ▶ 1,210.
  const int before = ZarnManager::Instance().GetItemCount(gift.Item);
  _txtReceived->SetText(eng::Format(LoginRouletteReceiveText, eng::Format("{0:#,0}", before),
                                    eng::Format("{0:#,0}", before + count), data.Name));
  AudioManager::Instance().StopSE();
  // Paid and saved before the pause below, so a wheel removed during those 0.4 seconds has already
  // given its prize.
  CommonManager::AddItemCount(gift.Item, count, true);
  if (_rouletteType == RouletteType::Normal) {
    PlayerManager::SaveIsLoginRouletteSuccessfully(true);
    CommonManager::SaveGetLoginBonusLastDate();
  } else {
    PlayerManager::SaveIsLoginRouletteMovieCompleted(true);
    PlayerManager::AddDailyMovieRewardGetCount();
  }
  // The state stays UntilStop during the pause, so neither the stop button nor the debug run
  // button can disturb the result.
  eng::DelayedCall(this, eng::Seconds(0.4f), [this] {
    _rouletteState = RouletteState::Stop;
    _roulettes->SetActive(false);
    _normals->SetActive(false);
    _rewards->SetActive(false);
    _receives->SetActive(true);
  });
  DebugUpdateAllText();
}

void LoginRoulette::OnReceiveClose() {
  if (_rouletteState != RouletteState::Stop || !_receives->activeSelf()) return;
  if (_rouletteType == RouletteType::Reward) return Close();
  OfferRewardSpin();
}

void LoginRoulette::OfferRewardSpin() {
  // The type changes first because the dialog gets a copy of _roulettes, which must already carry
  // the doubled labels.
  SetRouletteType(RouletteType::Reward);
  auto* d = DialogManager::Instance().CreateDialog(Dialog::Name::LoginRoulettePlusOneChallenge);
  if (!d) return Close();
  _offerAnswered = false;
  if (auto* images = d->Images()) {
    auto* copy = eng::Instantiate(*_roulettes, images);
    copy->transform().SetLocalScale({0.5f, 0.5f, 1});
    copy->transform().SetLocalPosition({0, 13, 0});
    copy->SetActive(true);
    // The copy is a picture of the doubled prizes: its stop button is neither shown nor answers.
    for (auto* b : copy->GetComponentsInChildren<eng::ui::Button>(true)) {
      b->SetInteractable(false);
      b->object().SetActive(false);
    }
  }
  // The offer lives on the dialog canvas and may outlive the wheel (the home left for another
  // screen): then its buttons only close it.
  const eng::Ref<LoginRoulette> self(this);
  d->AddAction(
      {},
      [self, d] {
        if (!self) return d->HideDialog();
        if (std::exchange(self->_offerAnswered, true)) return;
        // The wheel may be gone by the time the dialog has hidden, so self is tested again inside.
        d->HideDialog([self] {
          if (self) self->Close();
        });
      },
      [self, d] {
        if (!self) return d->HideDialog();
        if (std::exchange(self->_offerAnswered, true)) return;
        d->HideDialog([self] {
          if (self) self->PlayRewardMovie();
        });
      },
      [self] {
        if (self && !std::exchange(self->_offerAnswered, true)) self->Close();
      });
}

// Only the first callback leads to a spin; a video that is not ready and the other two outcomes
// close the wheel.
void LoginRoulette::PlayRewardMovie() {
  auto& ads = VideoAdManager::Instance();
  if (!ads.isReadyPlayMovie()) {
    CommonManager::CreateMovieNotReady({});
    return Close();
  }
  ads.playMovie(
      "rewarded",
      [self = eng::Ref<LoginRoulette>(this)] {
        if (!self) return;
        AnalyzeSendManager::SendAdvertisement(AdjustConst::Ad_Movie_Play, "Ad_Movie_Play");
        AnalyzeSendManager::SendAdvertisement(AdjustConst::Ad_Movie_LoginRoulette,
                                              "Ad_Movie_LoginRoulette");
        // The type is still Reward from the offer, so this spin pays double. The test keeps a
        // wheel that is already closing or turning from being started again.
        if (self->_rouletteState == RouletteState::Stop && !self->_closing) self->StartRoulette();
      },
      [self = eng::Ref<LoginRoulette>(this)] {
        if (self) self->Close();
      },
      [self = eng::Ref<LoginRoulette>(this)] {
        if (self) self->Close();
      });
}

void LoginRoulette::Close() {
  if (std::exchange(_closing, true)) return;
  HomeHooks::QuestNotice("LoginDayCount", "Main");
  eng::Tween(this, _canvasGroup->FadeTo(0, eng::Seconds(0.3f))).OnComplete([this] {
    // Runs before Destroy, because the callback is a member of the component that is about to go.
    if (_actionClose) _actionClose();
    eng::Destroy(&object());
  });
}

void LoginRoulette::SetDebugs() {
  if (!_debugs) return;
  if (!CommonManager::IsDebugBuild()) {
    _debugs->SetActive(false);
    return;
  }
  _debugs->SetActive(true);
  if (_btnDebugClose) _btnDebugClose->OnClick([this] { Close(); }, kSpan);
  if (_btnDebugRun)
    _btnDebugRun->OnClick(
        [this] {
          // A wheel that is already stopping keeps its prize.
          if (_rouletteState == RouletteState::Stop || _rouletteState == RouletteState::Run)
            SetRouletteType(RouletteType::Normal);
        },
        kSpan);
  if (_btnDebugAll)
    _btnDebugAll->OnClick(
        [this] {
          _debugAll = !_debugAll;
          DebugUpdateAllText();
        },
        kSpan);
  DebugUpdateAllText();
}

// Shows what the next spin of the cycle will pay, as the index moves on when a spin starts: index
// 2 gives the item's name followed by 5, or by 10 on a reward spin.
void LoginRoulette::DebugUpdateAllText() {
  if (!_txtDebugAll) return;
  if (!_debugAll) return _txtDebugAll->SetText("random");
  const auto& gift = roulette::kGiftItems[_debugNextGiftNo];
  _txtDebugAll->SetText(std::string(eng::EnumName(gift.Item)) +
                        std::to_string(roulette::PaidCount(_debugNextGiftNo, _rouletteType)));
}
