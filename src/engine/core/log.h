// The developer log. Complaints are what a player would see as a defect (a template, sprite,
// sound or glyph found nowhere): they also go to the driver's journal, and tests fail on them.
#pragma once

#include <string_view>

namespace eng {

void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
void Complain(std::string_view text);

}  // namespace eng
