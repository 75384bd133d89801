// The one list of the engine's component classes. Each engine folder adds its own lines here.
#include "engine/scene/registry.h"

namespace eng {

void RegisterEngineComponents(ComponentRegistry& registry) {
  (void)registry;  // the core and scene folders have no components of their own
}

}  // namespace eng
