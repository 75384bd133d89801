// The shop's components, for the template loader.
#pragma once

#include "engine/scene/registry.h"

void RegisterShopComponents(eng::ComponentRegistry& registry);
