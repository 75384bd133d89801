// The screens', UI shell's and common services' components for templates, and the hooks that the
// framework fills in below it (the sound volumes of the settings).
#pragma once

namespace eng {
class ComponentRegistry;
}

void RegisterShellComponents(eng::ComponentRegistry& registry);
void InstallShell();
