// The components of the room corner, the tank view, the footer and My page, for the template
// loader; the home's list calls this.
#pragma once

namespace eng {
class ComponentRegistry;
}

void RegisterHomeRoomComponents(eng::ComponentRegistry& registry);
