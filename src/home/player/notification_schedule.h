// Which local notifications to leave behind when the game goes to the background: the regular
// calls of today, tomorrow and a week on, and the note that the EXP tank is full. Plain values in
// and out; the player record posts what these return.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "storage/clock/date_time.h"

struct ScheduledNotice {
  DateTime fire;
  std::string title, text;
};

inline constexpr int kNoBackendHour = -99;

// The hour of a regular notification: the backend's when it names a real hour (0 to 23),
// otherwise the default of the day's kind.
int RegularNoticeHour(bool weekend, int backendHour);

// The regular notifications after `now`. `backendHour(index)` gives the backend's hour, index 0
// on weekdays and 1 at weekends (kNoBackendHour for none); `pick(n)` draws one of n texts.
std::vector<ScheduledNotice> RegularNotices(const DateTime& now,
                                            const std::function<int(int)>& backendHour,
                                            const std::function<int(int)>& pick);

struct ExpTankNoticeInput {
  bool introduced = false;   // the tank's introduction is over
  bool localAllowed = true;  // the player allows notifications
  bool nightAllowed = true;  // ... also before 8 in the morning
  DateTime fullAt, now;
};

std::optional<ScheduledNotice> ExpTankNotice(const ExpTankNoticeInput& in,
                                             const std::function<int(int)>& pick);
