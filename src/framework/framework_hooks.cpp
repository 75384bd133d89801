#include "framework/framework_hooks.h"

#include "engine/core/engine.h"

FrameworkUpcalls& FrameworkUpcalls::Get() {
  return eng::Engine::Current().Global<FrameworkUpcalls>();
}

std::string FrameworkUpcalls::Setting(const std::string& name, const std::string& fallback) {
  auto& up = Get();
  if (up.setting) {
    std::string value = up.setting(name);
    if (!value.empty()) return value;
  }
  return fallback;
}
