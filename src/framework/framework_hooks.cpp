#include "framework/framework_hooks.h"

#include "engine/core/engine.h"

FrameworkHooks& FrameworkHooks::Get() {
  return eng::Engine::Current().Global<FrameworkHooks>();
}

std::string FrameworkHooks::Setting(const std::string& name, const std::string& fallback) {
  auto& up = Get();
  if (up.setting) {
    std::string value = up.setting(name);
    if (!value.empty()) return value;
  }
  return fallback;
}
