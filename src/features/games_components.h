// The mini-games' components for the template loader, and the home's calls into the mini-games,
// which the app's wiring installs.
#pragma once

namespace eng {
class ComponentRegistry;
}

void RegisterGamesComponents(eng::ComponentRegistry& registry);
// Fills the home's hooks for the login roulette, chance time and High & Low.
void InstallGamesHooks();
