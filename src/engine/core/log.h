// The developer log. Complaints are what a player would see as a defect (a template, sprite,
// sound or glyph found nowhere): they also go to the driver's journal, and tests fail on them.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error, Complaint };

void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
void Complain(std::string_view text);

// Hears every line (the driver's journal, the test fixture) for as long as the returned token is
// held. A listener may subscribe or unsubscribe others while it is being told.
using LogListener = std::function<void(LogLevel, std::string_view)>;
[[nodiscard]] std::shared_ptr<void> SubscribeLog(LogListener listener);
// Whether lines also go to standard error (on by default).
void SetLogEcho(bool echo);

}  // namespace eng
