/*
 * Keeps a component in debug builds; otherwise removes its whole object and returns false.
 */
#include "debug/debug_only.h"

#include "engine/scene/object.h"
#include "framework/app_services/common_manager.h"

bool DebugOnly(eng::Component& component) {
  if (CommonManager::IsDebugBuild()) return true;
  component.object().SetActive(false);
  eng::Destroy(&component.object());
  return false;
}
