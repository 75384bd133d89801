#include "services/video_ads/rewarded_video_panel.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/object.h"

void RewardedVideoPanel::Start() {
  _btnClose->OnClick(this, [this] { Close(); });
  ShowCountdown();
  if (onOpening) onOpening();
  if (onStarted) onStarted();
}

void RewardedVideoPanel::Update() {
  if (closed_ || rewarded_) return;
  // A video plays in real time, whatever the game's time scale.
  elapsed_ += eng::Time::unscaledDeltaTime();
  if (elapsed_ >= kRewardSeconds) {
    rewarded_ = true;
    if (onRewarded) onRewarded();
  }
  ShowCountdown();
}

void RewardedVideoPanel::ShowCountdown() {
  const int left = static_cast<int>(std::ceil(std::max(0.f, kRewardSeconds - elapsed_)));
  // The headline says the video is over once it is, not that it still plays.
  if (_txtHeadline)
    _txtHeadline->SetText(rewarded_ ? "広告の再生が終わりました" : "ただいま広告を再生中");
  if (rewarded_) {
    _txtCountdown->SetText("✓");
    _txtCaption->SetText("ごほうびゲット！\n×で閉じてね");
  } else {
    _txtCountdown->SetText(std::to_string(left));
    _txtCaption->SetText("最後まで見るとごほうびがもらえます");
  }
  if (_imgGauge) _imgGauge->SetFillAmount(std::min(1.f, elapsed_ / kRewardSeconds));
}

void RewardedVideoPanel::Close() {
  if (closed_) return;
  closed_ = true;
  if (onClosed) onClosed();
  eng::Destroy(&object());
}
