#include "desktop/identity.h"

#include <sys/utsname.h>

#include <fstream>

#ifndef VELMORA_VERSION
#error "the build defines VELMORA_VERSION"
#endif

namespace desk {
namespace {

std::string FirstLine(const char* file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

}  // namespace

eng::Identity DesktopIdentity(bool developmentBuild) {
  eng::Identity id;
  id.packageId = VELMORA_PACKAGE_ID;
  id.version = VELMORA_VERSION;
  id.company = VELMORA_COMPANY;
  id.product = VELMORA_PRODUCT;
  id.deviceModel = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  // Virtual machines and containers often leave the model out or fill it with placeholders.
  if (id.deviceModel.empty() || id.deviceModel == "To Be Filled By O.E.M.")
    id.deviceModel = "Desktop";
  utsname u{};
  if (uname(&u) == 0) {
    std::string release = u.release;
    // "6.1.0-18-amd64" is shown as "Linux 6.1", as a phone names its system.
    auto second = release.find('.', release.find('.') + 1);
    id.osName = std::string(u.sysname) + " " + release.substr(0, second);
  } else {
    id.osName = "Linux";
  }
  id.developmentBuild = developmentBuild;
  return id;
}

}  // namespace desk
