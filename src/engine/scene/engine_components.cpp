// The one list of the engine's component classes. Each engine folder adds its own lines here.
#include "engine/scene/registry.h"

#include "engine/render/draw_system.h"
#include "engine/ui/ui_system.h"

namespace eng {

void RegisterEngineComponents(ComponentRegistry& registry) {
  // The core and scene folders have no components of their own.
  RegisterDrawingComponents(registry);
  RegisterUiComponents(registry);
}

}  // namespace eng
