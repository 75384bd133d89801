// Sizes the game's display area to the fixed width of 1126 units: the tallest phones get 2436
// units, others the device area's height. The last size set is published for the whole run.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

class ResolutionManager : public eng::Component {
  ENG_COMPONENT(ResolutionManager, eng::Component)

 public:
  static constexpr float kBaseWidth = 1126;
  static constexpr float kTallHeight = 2436;
  static constexpr float kTallAspect = 2.17f;

  static eng::Vec2 DisplayAreaSize();
  void ChangeResolution(float width, float height);
  void Awake() override;

 private:
  eng::Ref<eng::Object> _deviceArea;
  eng::Ref<eng::Object> _displayArea;
  bool _isValidate = false;
  ENG_FIELDS(_deviceArea, _displayArea, _isValidate)
  eng::Vec2 _baseSizeDelta{};
  float _tempAspect = 0;
};
