// The backend's components, registered once when the engine is built so that templates can
// create them.
#pragma once

namespace eng {
class ComponentRegistry;
}

void RegisterBackendComponents(eng::ComponentRegistry& registry);
