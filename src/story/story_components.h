// The story's components, registered by name for its templates.
#pragma once

#include "engine/scene/registry.h"

void RegisterStoryComponents(eng::ComponentRegistry& registry);
