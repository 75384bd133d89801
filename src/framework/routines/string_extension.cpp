#include "framework/routines/string_extension.h"

#include <string>

#include "engine/core/log.h"

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

eng::Color StringExtension::ToColor(std::string_view self) {
  bool ok = self.size() >= 2 && self[0] == '#' && (self.size() == 7 || self.size() == 9);
  float channel[4] = {0, 0, 0, 1};
  for (size_t i = 0; ok && i + 1 < self.size(); i += 2) {
    int hi = HexDigit(self[i + 1]);
    int lo = i + 2 < self.size() ? HexDigit(self[i + 2]) : -1;
    if (hi < 0 || lo < 0) {
      ok = false;
      break;
    }
    channel[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  if (!ok) {
    eng::LogWarning("Unknown color code... " + std::string(self));
    return {0, 0, 0, 0};
  }
  return {channel[0], channel[1], channel[2], channel[3]};
}
