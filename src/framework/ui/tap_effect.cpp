/*
 * Awake builds a ring of particle systems, the template's own plus clones beside it, and Update
 * moves the next usable one to each press and emits a single particle there.
 */
#include "framework/ui/tap_effect.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/event_system.h"

void TapEffect::Awake() {
  systems_.clear();
  systems_.emplace_back(tapEffect.get());
  eng::Object& original = tapEffect->object();
  // The template counts as the first, so 4 copies means three clones; a count of zero or less
  // still leaves the template.
  for (int i = 1; i < std::max(1, _copies); ++i) {
    eng::Object* copy = eng::Instantiate(original, original.parent());
    if (auto* system = copy ? copy->GetComponent<eng::ParticleSystem>() : nullptr)
      systems_.emplace_back(system);
  }
}

void TapEffect::Start() {
  // The client's object that carries it already outlives scene loads; a root of its own must too.
  if (!object().parent()) eng::DontDestroyOnLoad(&object());
}

void TapEffect::Update() {
  const std::optional<eng::Vec2> press = eng::Engine::Current().events().PressThisFrame();
  if (!press || systems_.empty()) return;
  eng::ParticleSystem* system = nullptr;
  // At most one turn of the ring: null references are skipped, and the loop ends even when nothing
  // else is left.
  for (size_t tries = 0; tries < systems_.size() && !system; ++tries) {
    system = systems_[next_].get();
    next_ = (next_ + 1) % systems_.size();
  }
  if (!system) return;
  system->transform().SetPosition({press->x, press->y, 0});
  system->Emit(1);
}
