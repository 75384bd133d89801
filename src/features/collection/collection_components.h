// The album's components, for the template loader.
#pragma once

#include "engine/scene/registry.h"

void RegisterCollectionComponents(eng::ComponentRegistry& registry);

// The story's and the home's unlock calls reach the album through their hook tables.
void InstallCollectionHooks();
