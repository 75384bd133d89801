/*
 * Answers whether a component is in effect and passes changes of its enabled flag on to the scene
 * graph.
 */
#include "engine/scene/component.h"

#include "engine/core/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_graph.h"

namespace eng {

Transform& Component::transform() const {
  return object_->transform();
}

bool Component::ActiveAndEnabled() const {
  return enabled_ && object_ && object_->activeInHierarchy() && !object_->destroyed();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // For a detached, non-live or inactive object only the flag changes; the graph is not told.
  if (!object_ || !object_->live() || !object_->activeInHierarchy()) return;
  auto& graph = Engine::Current().scenes();
  graph.MarkChanged();
  if (enabled)
    graph.ActivateComponent(*this);
  else
    graph.DeactivateComponent(*this);
}

}  // namespace eng
