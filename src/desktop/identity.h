// Who the game is and what it runs on: the package id, company and product, the version the
// build was given, and the machine's model and system name.
#pragma once

#include "engine/platform/device.h"

namespace desk {

eng::Identity DesktopIdentity(bool developmentBuild);

}  // namespace desk
