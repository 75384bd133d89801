// The diamond that flies up to the header when a larger EXP gain is paid out (or drifts up by the
// diamond count). Taps stay blocked from its start until its caller's callback, or what that
// starts, lets them through again.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

class ParticleDiamond : public eng::Component {
  ENG_COMPONENT(ParticleDiamond, eng::Component)

 public:
  enum class Type { GetExp = 0, DiaUp = 1 };
  static constexpr const char* kGetExpTemplate = "Prefabs/Particle/ParticleDiamond";
  static constexpr const char* kDiaUpTemplate = "Prefabs/Particle/ParticleDiamondLeftMove";

  static ParticleDiamond* Create(std::function<void()> callback, Type type);
  void Play(std::function<void()> callback, Type type);

 private:
  eng::Ref<eng::Object> _transform;
  eng::Ref<eng::ui::CanvasGroup> _canvasGroup;
  ENG_FIELDS(_transform, _canvasGroup)
};

// The "+1" label that rises by the diamond count.
class DiaCountUp : public eng::Component {
  ENG_COMPONENT(DiaCountUp, eng::Component)

 public:
  static constexpr const char* kTemplate = "Prefabs/Common/DiaCountUp";
  static DiaCountUp* Create(std::function<void()> callback);
  void Play(std::function<void()> callback);

 private:
  eng::Ref<eng::Object> _transform;
  eng::Ref<eng::ui::CanvasGroup> _canvasGroup;
  ENG_FIELDS(_transform, _canvasGroup)
};
