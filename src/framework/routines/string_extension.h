// Reading colours written as text ("#ff63a1", "#ff63a180"), as dialog definitions and game tables
// give them.
#pragma once

#include <string_view>

#include "engine/core/math.h"

struct StringExtension {
  // "#" and six (red, green, blue) or eight (alpha last) hex digits; anything else logs
  // "Unknown color code... " with the text and gives transparent black.
  static eng::Color ToColor(std::string_view self);
};
