/*
 * Shows a count against its maximum as a bar and a text, either at once or as an animation.
 * SetGaugeCount gives the start from which UpdateGaugeCount runs, so it comes first. An update
 * that ends on the maximum goes on to the stamp.
 */
#include "features/chancetime/chance_time_gauge.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "engine/core/format.h"
#include "engine/scene/object.h"
#include "features/quests/get_stamp.h"
#include "framework/common/constant.h"
#include "storage/audio/audio_manager.h"

void ChanceTimeGauge::Awake() {
  _txtGaugeTitle->SetText(eng::Format(ChanceTimeGaugeTxt, _maxCount));
  _txtDiaCount->SetText(
      eng::Format(Constant::ChanceTimeGaugeItemCount, ChanceTimeGaugeMaxGetItemCount));
  _imgStamp->SetAlpha(0);
}

void ChanceTimeGauge::SetGaugeCount(int count) {
  _nowCount = count;
  // Without the cast, 3 / 5 would be an integer division and leave the bar empty instead of at
  // 0.6.
  _imgGaugeBar->SetFillAmount(static_cast<float>(count) / _maxCount);
  ShowCount();
}

void ChanceTimeGauge::ShowCount() {
  _txtGaugeCount->SetText(eng::Format(ChanceTimeGaugeCountTxt, _nowCount, _maxCount));
}

void ChanceTimeGauge::UpdateGaugeCount(int updateCount) {
  // A quarter second per step; text and bar share this time so that they arrive together.
  const eng::Seconds time((updateCount - _nowCount) * 0.25f);
  const float from = static_cast<float>(_nowCount);
  auto counter = eng::To(
      this, [from] { return from; },
      [this](float v) {
        // Rounding flips the text halfway: from 2 to 3 it changes at about 2.5.
        _nowCount = static_cast<int>(std::lround(v));
        ShowCount();
      },
      static_cast<float>(updateCount), time);
  eng::Sequence(this)
      .Wait(eng::Seconds(0.5f))
      .Append(std::move(counter).Ease(eng::Ease::Linear))
      .Join(_imgGaugeBar->FillTo(static_cast<float>(updateCount) / _maxCount, time))
      .Then([this, updateCount] {
        // Sets the exact end value, whatever the last tween step gave.
        _nowCount = updateCount;
        ShowCount();
        if (updateCount != _maxCount) return;
        _imgStampFrame->SetAlpha(0.6f);
        ShowStamp(*_imgStamp, 1, 0.8f);
      });
}

// afterScale is both the final opacity and the final size. With 1 and 0.8 the stamp shrinks to
// 0.56 while it turns upright, then bounces out to 0.8.
void ChanceTimeGauge::ShowStamp(eng::ui::Image& img, float beforeScale, float afterScale) {
  auto& t = img.object().transform();
  t.SetLocalScale({beforeScale, beforeScale, 1});
  t.SetLocalRotation(-15);
  img.SetAlpha(0);
  eng::Sequence(this)
      .Then([] { AudioManager::Instance().PlaySEOneShot(GetStamp::kSound); })
      .Append(img.FadeTo(afterScale, eng::Seconds(0.3f)))
      .Join(t.RotateTo(0, eng::Seconds(0.3f)).Ease(eng::Ease::InQuart))
      .Join(t.ScaleTo(afterScale * 0.7f, eng::Seconds(0.3f)))
      .Append(t.ScaleTo(afterScale, eng::Seconds(0.1f)).Ease(eng::Ease::OutBounce));
}
