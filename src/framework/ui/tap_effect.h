// A sparkle wherever the screen is touched, in every scene and above everything, dialogs and the
// fade included. One particle per touch, from a few copies of the template's particle system used
// in turn, so that a quick second touch elsewhere does not carry the first sparkle with it.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"

class TapEffect : public eng::Component {
  ENG_COMPONENT(TapEffect, eng::Component)

 public:
  static constexpr const char* kTemplate = "Prefabs/TapEffect";

  void Awake() override;
  void Start() override;
  void Update() override;
  // The systems that take touches in turn (the template's first).
  const std::vector<eng::Ref<eng::ParticleSystem>>& Systems() const { return systems_; }

 private:
  // The screen is one view in layout units, so a touch's layout point is where the sparkle goes;
  // no camera is needed to place it.
  eng::Ref<eng::ParticleSystem> tapEffect;
  int _copies = 4;
  ENG_FIELDS(tapEffect, _copies)

  std::vector<eng::Ref<eng::ParticleSystem>> systems_;
  size_t next_ = 0;
};
