// The quests' components, for the template loader, and the calls of the framework and the home
// that the quests answer (the daily reset, the share count, the counters the player record keeps).
#pragma once

namespace eng {
class ComponentRegistry;
}

void RegisterQuestComponents(eng::ComponentRegistry& registry);
// Fills FrameworkHooks::initDailyQuest and reportShareQuest, and HomeHooks::questNotice.
void InstallQuestHooks();
