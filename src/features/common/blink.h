// A two-picture sparkle that alternates while its object is enabled: the first picture, both at
// half, the second, both at half, each held for `_duration`. Used on the chance-time offers, the
// High & Low result and the quest rows.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

class Blink : public eng::Component {
  ENG_COMPONENT(Blink, eng::Component)

 public:
  static constexpr const char* kTemplate = "Prefabs/Blink";
  static constexpr const char* kTweenId = "Blink";

  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetAlphas(float a1, float a2);

  float _duration = 0.3f;
  eng::Ref<eng::ui::Image> _img1;
  eng::Ref<eng::ui::Image> _img2;
  ENG_FIELDS(_duration, _img1, _img2)
};
