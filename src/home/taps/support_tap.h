// How many presses of the home screen's tap button bring a call-out balloon: 15, or the "max" of
// the backend's "support_tap" template while the game clock lies in its period. A template that
// does not parse, or whose "max" is below 1, leaves the default.
#pragma once

#include <string_view>

#include "storage/clock/date_time.h"

inline constexpr int DefaultSupportTapMax = 15;

int SupportTapMax(std::string_view templateText, const DateTime& now);
