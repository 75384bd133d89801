/*
 * Runs the fever on the home screen as a chain of tween sequences. FeverStart hides the bars,
 * plays the opening and then starts the fever balloons. FeverFinish plays the closing through
 * EndingPhases, whose last step calls FeverAddExp, and that leads to FeverEnd once the shown EXP
 * has counted down. The flag, the remaining time and the gathered EXP are kept by PlayerManager,
 * from which BalloonStartAdd picks up an interrupted fever at the right point.
 */
#include "home/fever/home_fever.h"

#include <cmath>

#include "engine/core/format.h"
#include "framework/ui/ui_manager.h"
#include "home/exp/exp_manager.h"
#include "home/footer/footer.h"
#include "home/player/player_manager.h"
#include "home/screen/home.h"
#include "home/taps/home_taps.h"
#include "storage/audio/audio_manager.h"
#include "storage/audio/sound_keys.h"

using namespace std::chrono_literals;

namespace {
float SpriteWidth(const eng::ui::Image& img) {
  return img.object().transform().rect().width;
}

}  // namespace

void HomeFever::SetBarsTaps(bool on) {
  h._cgHeader->SetBlocksRaycasts(on);
  h._cgFooter->SetBlocksRaycasts(on);
  // The footer's group exists only at times, so it is looked up anew at each use.
  if (auto* f = Footer::GroupOnScreen()) f->SetBlocksRaycasts(on);
}

void HomeFever::FadeBars(eng::TweenHandle& seq, float alpha, bool header, bool footers) {
  // Join runs beside the step appended last, so the caller must first append the step the bars
  // should fade with.
  if (header) seq.Join(h._cgHeader->FadeTo(alpha, 0.5s));
  if (footers) {
    seq.Join(h._cgFooter->FadeTo(alpha, 0.5s));
    if (auto* f = Footer::GroupOnScreen()) seq.Join(f->FadeTo(alpha, 0.5s));
  }
}

void HomeFever::FeverStart(bool isFirst, float time, int tempExp) {
  // A resumed fever passes false, since its values have just been read from PlayerManager and need
  // no storing.
  if (isFirst) {
    PlayerManager::SetFeverFlag(true);
    PlayerManager::SetFeverRemainingTime(time);
    PlayerManager::SetFeverTempExp(tempExp);
    h._taps->WithdrawHighLow(true);
  }
  h._tempFeverExp = tempExp;
  h._txtFeverExp->SetText(eng::Format("{0}", tempExp));
  h._txtFeverTime->SetText(eng::Format("{0}", static_cast<int>(time)));
  AudioManager::Instance().PlayBgm(SoundKeys::BGM_UI_FEVER, true, true, 0);

  h._btnTap->object().SetActive(false);
  SetBarsTaps(false);
  // The overlay catches taps during the opening; the sequence's last step lets them through to the
  // balloons.
  h._cgFeverUIGroup->SetBlocksRaycasts(true);
  h._cgFeverUIGroup->SetAlpha(1);
  auto& start = h._imgFeverStart->object().transform();
  start.SetLocalPosition({-25, start.localPosition().y, 0});
  h._imgFeverLight->SetAlpha(0);
  h._imgFeverBack->SetAlpha(0);
  h._imgFeverStart->SetAlpha(0);
  h._objFeverParticle->SetActive(true);

  auto seq = eng::Sequence(&h);
  // The banner slides from -25 to 0 while appearing, then on to 25 while vanishing. The bars fade
  // and the fever images slide in during that second step.
  seq.Append(h._imgFeverStart->FadeTo(1, 0.5s)).Join(start.MoveLocalX(0, 0.5s));
  seq.Append(h._imgFeverStart->FadeTo(0, 0.5s)).Join(start.MoveLocalX(25, 0.5s));
  FadeBars(seq, 0, true, true);
  seq.Join(h._imgFever->object().transform().AnchorPosX(0, 0.5s))
      .Join(h._imgFeverTime->object().transform().AnchorPosX(0, 0.5s))
      .Join(h._cgFeverExpFrame->FadeTo(1, 0.5s));
  seq.Then([this, time] {
    // This pulse loops without end, so its handle is kept for FeverFinish to kill.
    _light = eng::Tween(&h, h._imgFeverLight->FadeTo(1, 1s)).Loops(-1, eng::LoopType::Yoyo);
    h._cgFeverUIGroup->SetBlocksRaycasts(false);
    // Started after the opening, so the animation does not use up the fever's time.
    if (auto* b = h.Balloons()) b->StartAddFever(time);
  });
}

// The closing shared by a fever that ran out and one resumed at its end. It expects a fresh
// sequence, as its inserts count from the start; lateStart holds back only the two images that
// slide out.
void HomeFever::EndingPhases(eng::TweenHandle& seq, float lateStart) {
  auto& fever = h._imgFever->object().transform();
  auto& clock = h._imgFeverTime->object().transform();
  auto& finish = h._imgFeverFinish->object().transform();
  // Each image leaves by its own width, in opposite directions: from x 0, a 300 wide fever image
  // goes to -300 and a 200 wide time image to 200.
  const float out = SpriteWidth(*h._imgFever), outTime = SpriteWidth(*h._imgFeverTime);
  seq.Insert(eng::Seconds(lateStart), fever.AnchorPosX(fever.anchoredPosition().x - out, 0.5s))
      .Insert(eng::Seconds(lateStart), clock.AnchorPosX(clock.anchoredPosition().x + outTime, 0.5s))
      .Insert(0s, h._imgFeverFinish->FadeTo(1, 1s))
      .Insert(0s, finish.MoveLocalX(0, 0.5s));
  seq.Wait(0.5s + eng::Seconds(lateStart));
  seq.Append(h._imgFeverFinish->FadeTo(0, 1s))
      .Join(finish.MoveLocalX(25, 0.5s))
      .Join(h._cgHeader->FadeTo(1, 0.5s));
  // Only the header has been faded in by now; the footers stay hidden through the payout until
  // FeverEnd.
  seq.Then([this] { FeverAddExp(); });
}

void HomeFever::FeverFinish() {
  PlayerManager::PlayBgmHome();
  // Killed before the light's alpha is set to 0 below, or the pulse would go on changing it.
  if (_light.Alive()) _light.Kill(false);
  h._cgFeverUIGroup->SetBlocksRaycasts(true);
  auto& finish = h._imgFeverFinish->object().transform();
  finish.SetLocalPosition({-25, finish.localPosition().y, 0});
  h._imgFeverFinish->SetAlpha(0);
  h._imgFeverLight->SetAlpha(0);
  h._imgFeverBack->SetAlpha(0.5f);
  h._objFeverParticle->SetActive(false);
  auto seq = eng::Sequence(&h);
  EndingPhases(seq, 0);
}

void HomeFever::FeverAddExp() {
  // Copied because the member is cleared below, while the countdown still has to start from this
  // amount.
  const int paid = h._tempFeverExp;
  ExpManager::AddExp(paid, true);
  // Paid: a game closed before the screen is back to normal must not pay it again.
  PlayerManager::SetFeverTempExp(0);
  h._tempFeverExp = 0;
  // Shared by the getter and the setter, which run after this method has returned. Only the
  // display counts down to 0; the EXP has already been added in full.
  auto count = std::make_shared<float>(static_cast<float>(paid));
  eng::Tween(&h,
             eng::To(
                 &h, [count] { return *count; },
                 [this, count](float v) {
                   *count = v;
                   h._txtFeverExp->SetText(eng::Format("{0}", static_cast<int>(std::lround(v))));
                 },
                 0, 0.5s)
                 .Ease(eng::Ease::Linear))
      .OnComplete([this] { FeverEnd(); });
}

void HomeFever::FeverEnd() {
  auto seq = eng::Sequence(&h);
  seq.Wait(1s);
  seq.Append(h._cgFooter->FadeTo(1, 0.5s));
  if (auto* f = Footer::GroupOnScreen()) seq.Join(f->FadeTo(1, 0.5s));
  seq.Join(h._cgFeverExpFrame->FadeTo(0, 0.5s));
  seq.Then([this] {
    h._btnTap->object().SetActive(true);
    SetBarsTaps(true);
    h._cgFeverUIGroup->SetBlocksRaycasts(false);
    h._cgFeverUIGroup->SetAlpha(0);
    // Cleared once the screen is back to normal and before the ordinary balloons start. If the
    // game closes between the payout and this step with no fever time left, the next start replays
    // the closing with 0 EXP.
    PlayerManager::SetFeverFlag(false);
    if (auto* b = h.Balloons()) b->StartAdd();
  });
}

// Chooses by the stored state. Without the flag the ordinary balloons start; with time left the
// fever resumes, so 12.5 s and 40 EXP call FeverStart(false, 12.5, 40). A set flag without time
// left means the ending was cut short, and only the closing is played.
void HomeFever::BalloonStartAdd() {
  if (!PlayerManager::GetFeverFlag()) {
    if (auto* b = h.Balloons()) b->StartAdd();
    return;
  }
  const float time = PlayerManager::GetFeverRemainingTime();
  const int gathered = PlayerManager::GetFeverTempExp();
  if (time > 0) return FeverStart(false, time, gathered);

  h._tempFeverExp = gathered;
  h._txtFeverExp->SetText(eng::Format("{0}", gathered));
  // Sets at once what the opening would have animated: bars hidden, both images at x 0 and the EXP
  // frame visible, so that EndingPhases starts from the picture it expects.
  SetBarsTaps(false);
  h._cgHeader->SetAlpha(0);
  h._cgFooter->SetAlpha(0);
  if (auto* f = Footer::GroupOnScreen()) f->SetAlpha(0);
  for (auto* img : {h._imgFever.get(), h._imgFeverTime.get()}) {
    auto& t = img->object().transform();
    t.SetAnchoredPosition({0, t.anchoredPosition().y});
  }
  h._cgFeverUIGroup->SetBlocksRaycasts(true);
  h._cgFeverUIGroup->SetAlpha(1);
  auto& finish = h._imgFeverFinish->object().transform();
  finish.SetLocalPosition({-25, finish.localPosition().y, 0});
  h._imgFeverFinish->SetAlpha(0);
  h._imgFeverBack->SetAlpha(0.5f);
  h._cgFeverExpFrame->SetAlpha(1);
  auto seq = eng::Sequence(&h);
  // The images have only just been put in place, so they stay for 0.1 s before sliding out.
  EndingPhases(seq, 0.1f);
}
