// The home screen's High & Low button: it pops in when it appears and then pulses until it is
// tapped or withdrawn.
#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

class HighLowButton : public eng::Component {
  ENG_COMPONENT(HighLowButton, eng::Component)
  ENG_NO_FIELDS

 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::TweenHandle _seq;
  eng::TweenHandle _pulse;
};
