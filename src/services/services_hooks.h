// The call that the service adapters make to the backend client above them (its per-frame
// stream), and their settings (tokens, ad unit ids), read through the framework's settings hook
// that src/app fills from its TOML. Until then the adapters use their own frame and the defaults.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace eng {
class Component;
}

struct ServicesHooks {
  // Runs `step` on every frame of the backend client's stream for as long as `owner` lives.
  std::function<void(eng::Component* owner, std::function<void()> step)> subscribeOnUpdate;

  static ServicesHooks& Get();
  // The app's setting, or `fallback` when it has none.
  static std::string Setting(std::string_view name, std::string_view fallback);
};

// Wires the services into the framework's up-calls (login and item events, the official-account
// event, starting the video SDK) and registers their components.
namespace eng {
class ComponentRegistry;
}
void RegisterServicesComponents(eng::ComponentRegistry& registry);
void InstallServices();
