/*
 * Turns balloon taps and tap-button presses into EXP, diamonds, offers and call-out balloons. The
 * tap counters, the fever total and the offer flag live in Home and are changed through h, while
 * the button's press count lives in the save. Outside a fever, TapAction adds the EXP, then runs
 * HighLowStep and CheckShowChanceTime in turn. _isHighLow goes up in OfferHighLow and comes down
 * in PressHighLow or WithdrawHighLow; while it is up, neither offer can start.
 */
#include "home/taps/home_taps.h"

#include "backend/client/zarn_manager.h"
#include "engine/anim/tween.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "framework/app_services/common_manager.h"
#include "home/exp/exp_manager.h"
#include "home/home_hooks.h"
#include "home/player/player_manager.h"
#include "home/screen/home.h"
#include "home/screen/home_gauge.h"
#include "home/taps/support_tap.h"
#include "services/video_ads/video_ad_manager.h"
#include "storage/audio/audio_manager.h"
#include "storage/audio/sound_keys.h"
#include "storage/clock/date_time_server.h"
#include "storage/save/save_manager.h"
#include "story/progress/story_manager.h"

using namespace std::chrono_literals;

namespace {
constexpr const char* kHighLowId = "HighLow";
std::string CountKey() {
  return SaveKey::GetSaveKey(SaveKey::Player::HomeTapCurrentCount);
}
}  // namespace

int HomeTaps::Roll() {
  return eng::Random::Range(0, 100);
}

void HomeTaps::TapAction(eng::Vec2 position, int exp) {
  AudioManager::Instance().PlaySEOneShot(SoundKeys::SE_UI_FUKIDASHI_TAP);
  const bool dia = Roll() < TapDiaPercent;
  if (dia) {
    CommonManager::AddItemCount(Zarn::Item::Dia, 1, true);
    AudioManager::Instance().PlaySEOneShot(SoundKeys::SE_UI_DIA_DROP);
  }
  if (auto* e = h.ExpEffects()) e->ShowEffect(position, exp, dia);
  auto* balloons = h.Balloons();
  if (balloons && balloons->IsFever()) {
    // During a fever the EXP goes into a running total that is handed to PlayerManager, not to
    // ExpManager, and neither offer counter moves.
    h._tempFeverExp += exp;
    h._txtFeverExp->SetText(eng::Format("{0}", h._tempFeverExp));
    PlayerManager::SetFeverTempExp(h._tempFeverExp);
  } else {
    ExpManager::AddExp(exp, true);
    // Runs before the chance-time check, so a tap that wins the High & Low offer cannot open
    // chance time as well.
    HighLowStep();
    CheckShowChanceTime();
  }
  if (auto* m = h.MiniChara()) m->ConfirmTapAction();
  PlayerManager::BalloonTapCountUp();
}

void HomeTaps::HighLowStep() {
  if (h._isHighLow) return;
  const int branch = static_cast<int>(StoryManager::GetNowStoryBranch());
  // Relies on the numeric order of StoryBranch: whatever lies from Lv07Bb_0 to End4, both ends
  // included, gets no offer from taps.
  const bool yorinRoute = branch >= static_cast<int>(StoryBranch::Lv07Bb_0) &&
                          branch <= static_cast<int>(StoryBranch::End4);
  auto* mini = h.MiniChara();
  if (yorinRoute || !mini || mini->GetMiniCharaType() <= MiniCharaType::Lv02) return;
  if (++h._tempHighLowTapCount < HighLowNeedTapCount) return;
  // Reset before the roll, so a lost roll costs another ten taps: nine that just count and a tenth
  // that rolls again.
  h._tempHighLowTapCount = 0;
  if (Roll() >= HighLowPercent) return;
  OfferHighLow();
}

void HomeTaps::OfferHighLow() {
  auto* mini = h.MiniChara();
  if (h._isHighLow || !mini) return;
  // Set before the walk starts, so taps made while the character is still walking cannot start a
  // second offer.
  h._isHighLow = true;
  const float walk = mini->HighLow();
  // HighLow() returns the seconds to wait before the button appears. The id lets WithdrawHighLow
  // cancel this call; without that, the button would turn up after the offer had been taken back.
  eng::DelayedCall(&h, eng::Seconds(walk),
                   [this] {
                     AudioManager::Instance().PlaySEOneShot(SoundKeys::SE_HIGHLOW_START_ICON);
                     h._btnHighLow->object().SetActive(true);
                   })
      .Id(kHighLowId)
      .RealTime();
}

void HomeTaps::CheckShowChanceTime() {
  auto* mini = h.MiniChara();
  if (h._isHighLow || !mini || mini->GetMiniCharaType() < MiniCharaType::Lv03) return;
  ++h._tempChanceTimeTapCount;
  auto* balloons = h.Balloons();
  // Until these conditions hold, the count keeps growing. After 12 taps without a lost balloon,
  // the first tap with one passes at once.
  if (StoryManager::NowStoryLevelProperty().Value() == StoryLevel::Clear || !balloons ||
      !balloons->IsLostBalloon() || h._tempChanceTimeTapCount < ChanceTimeNeedTapCount)
    return;
  // Spent before the video and the roll are checked, so a video that is not ready also costs five
  // more taps.
  h._tempChanceTimeTapCount = 0;
  if (!VideoAdManager::Instance().isReadyPlayMovie()) return;
  if (Roll() < ChancePercent && h._playStoryBranch == StoryBranch::None &&
      !h._gauge->IsStoryPending())
    HomeHooks::ShowChanceTimeConfirm();
}

void HomeTaps::PressHighLow() {
  h._isHighLow = false;
  HomeHooks::CreateHighLow();
  h._btnHighLow->object().SetActive(false);
  if (auto* m = h.MiniChara()) m->StartLoopAction();
}

void HomeTaps::WithdrawHighLow(bool resumeCharacter) {
  if (!h._isHighLow) return;
  h._isHighLow = false;
  // An offer can be withdrawn in either half: this stops a button still to come, and the next line
  // hides one already shown.
  eng::Tweens::Kill(kHighLowId, false);
  h._btnHighLow->object().SetActive(false);
  if (resumeCharacter)
    if (auto* m = h.MiniChara()) m->StartLoopAction();
}

void HomeTaps::PressTapButton() {
  // A ripple in progress is left to finish, so quick presses do not stack animations, yet each
  // press still counts below.
  if (!h.seqRipple.Alive()) {
    auto& area = h._cgTap->object().transform();
    auto& ripple = h._imgTapRipple->object().transform();
    h.seqRipple = eng::Sequence(&h);
    h.seqRipple.Append(area.ScaleTo(1.0125f, 0.125s).Ease(eng::Ease::Linear))
        .Join(h._imgTapRipple->FadeTo(1, 0.125s).Ease(eng::Ease::Linear))
        .Join(ripple.ScaleTo(1.05f, 0.125s).Ease(eng::Ease::Linear))
        .Append(area.ScaleTo(1.025f, 0.125s).Ease(eng::Ease::Linear))
        .Join(h._imgTapRipple->FadeTo(0, 0.125s).Ease(eng::Ease::Linear))
        .Join(ripple.ScaleTo(1.1f, 0.125s).Ease(eng::Ease::Linear))
        .Then([this] {
          h._cgTap->object().transform().SetLocalScale({1, 1, 1});
          h._imgTapRipple->object().transform().SetLocalScale({1, 1, 1});
        });
  } else if (!h.seqRipple.Playing()) {
    h.seqRipple.Restart();
  }
  AddHomeTapCurrentCount(1);
  UpdateTapButton();
}

void HomeTaps::UpdateTapButton() {
  const int max = SupportTapMax(ZarnManager::Instance().GetTemplateText("support_tap"),
                                DateTimeServer::GetNowTime());
  const int count = GetHomeTapCurrentCount();
  // SupportTapMax gives at least 1, so the divisor is not zero. With 15, the 14th press fills
  // about 0.93 and the 15th fills the gauge.
  const float fill = std::min(1.0f, std::max(0.0f, static_cast<float>(count) / max));
  h._tapGauge->SetFillAmount(fill);
  if (fill < 1) return;
  if (auto* b = h.Balloons()) {
    if (StoryManager::GetNowStoryBranch() < StoryBranch::Lv02_0)
      b->AddTutorialBalloon(BalloonType::CallOut);
    else
      b->AddCallOutBalloon();
  }
  h._tapGauge->SetFillAmount(0);
  // Takes off the whole count, not max. If max drops from 30 to 15 at 20 presses, the next press
  // makes 21, brings one balloon and leaves 0.
  AddHomeTapCurrentCount(-count);
  PlayerManager::AddDailyCallOutCount(1);
}

int HomeTaps::GetHomeTapCurrentCount() {
  return SaveManager::Instance().GetInt(SaveKey::SaveFileName::player, CountKey(), 0);
}

void HomeTaps::AddHomeTapCurrentCount(int count) {
  auto& s = SaveManager::Instance();
  s.SetInt(SaveKey::SaveFileName::player, CountKey(), GetHomeTapCurrentCount() + count)
      .Save(SaveKey::SaveFileName::player);
}
