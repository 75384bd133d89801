// The home's components, for the template loader.
#pragma once

namespace eng {
class ComponentRegistry;
}

void RegisterHomeComponents(eng::ComponentRegistry& registry);
