// The stand-in for a rewarded video: a full-screen panel with a countdown that earns its reward
// after 5 s. Its _btnClose closes it at any time, early or rewarded. It raises the network's
// events in their order: opening, started, rewarded (once the countdown ends), closed.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class RewardedVideoPanel : public eng::Component {
  ENG_COMPONENT(RewardedVideoPanel, eng::Component)

 public:
  static constexpr const char* kTemplate = "Prefabs/Common/RewardedVideoPanel";
  static constexpr float kRewardSeconds = 5;

  std::function<void()> onOpening, onStarted, onRewarded, onClosed;

  bool rewarded() const { return rewarded_; }
  void Start() override;
  void Update() override;

 private:
  void Close();
  void ShowCountdown();

  eng::Ref<eng::ui::Button> _btnClose;
  eng::Ref<eng::ui::Text> _txtCountdown;
  eng::Ref<eng::ui::Text> _txtCaption;
  eng::OptRef<eng::ui::Text> _txtHeadline;
  eng::OptRef<eng::ui::Image> _imgGauge;
  ENG_FIELDS(_btnClose, _txtCountdown, _txtCaption, _txtHeadline, _imgGauge)

  float elapsed_ = 0;
  bool rewarded_ = false;
  bool closed_ = false;
};
