// The developer log. Complaints are what a player would see as a defect (a template, sprite,
// sound or glyph found nowhere): they also go to the driver's journal, and tests fail on them.
#pragma once

#include <functional>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error, Complaint };

void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
void Complain(std::string_view text);
// Receives every line as well (the host's journal records the complaints); null removes it.
void SetLogSink(std::function<void(LogLevel, std::string_view)> sink);

}  // namespace eng
