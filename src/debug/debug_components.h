// The debug tools' components, for the template loader, and the behaviours of the debug clock
// dialog (4) and the scenario-export download dialog (2), which the dialog builder finds by id.
#pragma once

namespace eng {
class ComponentRegistry;
}

void RegisterDebugComponents(eng::ComponentRegistry& registry);
// In a development build, starts the watcher that places the debug tools in the title and main
// scenes and on the screens that carry them; in any other build does nothing. True when it started.
bool InstallDebugTools();
