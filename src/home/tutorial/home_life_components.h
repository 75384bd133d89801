// The components of the home screen's living parts (balloons, mini character, gain effects and
// the tutorial), for the template loader; also makes the tutorial the one the home screen opens.
#pragma once

namespace eng {
class ComponentRegistry;
}

void RegisterHomeLifeComponents(eng::ComponentRegistry& registry);
// Points the home screen's tutorial factory at HomeTutorial (per engine).
void InstallHomeTutorial();
