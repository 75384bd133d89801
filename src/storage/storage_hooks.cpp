/*
 * Fetches the hooks from the current engine's globals, keeping no static copy.
 */
#include "storage/storage_hooks.h"

#include "engine/core/engine.h"

StorageHooks& StorageHooks::Get() {
  return eng::Engine::Current().Global<StorageHooks>();
}
