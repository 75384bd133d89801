/*
 * Accepts a colour text only when it starts with "#" and the engine's hex parser takes the rest,
 * and turns any failure into a logged warning and transparent black.
 */
#include "framework/routines/string_extension.h"

#include <string>

#include "engine/core/hex_color.h"
#include "engine/core/log.h"

eng::Color StringExtension::ToColor(std::string_view self) {
  eng::Color c;
  if (self.empty() || self[0] != '#' || !eng::ParseHexColor(self.substr(1), c)) {
    eng::LogWarning("Unknown color code... " + std::string(self));
    return {0, 0, 0, 0};
  }
  return c;
}
