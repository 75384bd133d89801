// A colour written as hex digits, as templates and the game's tables give it.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace eng {

// "rrggbb" or "rrggbbaa" and nothing else; alpha 1 when it is left out. False, leaving `out`, on
// anything else.
bool ParseHexColor(std::string_view digits, Color& out);

}  // namespace eng
