// Japan time, the backend's clock: the "yyyy-MM-dd HH:mm:ss" texts that answers carry and that
// the world file uses for dates.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace velmora_server {

using TimePoint = std::chrono::system_clock::time_point;

std::string JapanText(TimePoint t);
// Only the exact form, with a real calendar date; anything else is nullopt.
std::optional<TimePoint> ParseJapanText(const std::string& text);

}  // namespace velmora_server
