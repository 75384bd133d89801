// The album's components, for the template loader.
#pragma once

#include "engine/scene/registry.h"

void RegisterCollectionComponents(eng::ComponentRegistry& registry);
