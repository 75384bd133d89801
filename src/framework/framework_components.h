// The one list of the framework's component classes, so that templates can create them.
#pragma once

namespace eng {
class ComponentRegistry;
}

void RegisterFrameworkComponents(eng::ComponentRegistry& registry);
