/*
 * Keeps one set of hooks per engine, as an engine global.
 */
#include "framework/common/framework_hooks.h"

#include "engine/core/engine.h"

FrameworkHooks& FrameworkHooks::Get() {
  return eng::Engine::Current().Global<FrameworkHooks>();
}
