// The app-wide services that the title uses (terms, debug build, server kind, contact). Kept in
// a file of its own because the framework's header of these services and the backend client's
// header both declare the local items.
#pragma once

namespace title_common {
bool IsAgreeTermsOfService();
void AgreeTermsOfService(bool flg);
bool IsDebugBuild();
bool IsZarnProductionServer();
bool IsTestServerBuildDebugMode();
void SwitchTestServerBuildDebugMode();
void ShowContactDialog();
}  // namespace title_common
