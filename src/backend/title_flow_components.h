// The components of the title flow (download and title scenes, the transfer dialog, the gift
// box, the house-ad screen and the notice view), registered with the backend's own.
#pragma once

namespace eng {
class ComponentRegistry;
}

void RegisterTitleFlowComponents(eng::ComponentRegistry& registry);
