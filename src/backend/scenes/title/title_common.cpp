/*
 * Forwards each call unchanged to the static functions of CommonManager and holds no state or
 * checks of its own, so the title gets exactly that class's answers without including its header.
 */
#include "backend/scenes/title/title_common.h"

#include "framework/app_services/common_manager.h"

namespace title_common {
bool IsAgreeTermsOfService() {
  return CommonManager::IsAgreeTermsOfService();
}
void AgreeTermsOfService(bool flg) {
  CommonManager::AgreeTermsOfService(flg);
}
bool IsDebugBuild() {
  return CommonManager::IsDebugBuild();
}
bool IsZarnProductionServer() {
  return CommonManager::IsZarnProductionServer();
}
bool IsTestServerBuildDebugMode() {
  return CommonManager::IsTestServerBuildDebugMode();
}
void SwitchTestServerBuildDebugMode() {
  CommonManager::SwitchTestServerBuildDebugMode();
}
void ShowContactDialog() {
  CommonManager::ShowContactDialog();
}
}  // namespace title_common
