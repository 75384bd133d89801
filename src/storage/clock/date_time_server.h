// The game clock: the server's time converted into the time zone that the device had when the game
// first used the clock, never the device's own clock; kept as "yyyy-MM-dd HH:mm:ss" under
// `datetime` in the player save file and advanced once a second. Also the two day stamps that
// detect a change of day, and the debug clock that replaces the game clock while it is on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "storage/clock/date_time.h"
#include "storage/clock/time_zone_record.h"

class DateTimeServer : public eng::Component {
  ENG_COMPONENT(DateTimeServer, eng::Component)
  ENG_NO_FIELDS

 public:
  static constexpr std::string_view kDefaultClock = "2018-05-17 17:00:00";
  static constexpr std::string_view kNoDay = "0000-00-00";

  static DateTimeServer& Instance();

  static std::string GetNowTimeStr();
  static DateTime GetNowTime();
  static std::string GetNowDay();
  static void ApplyZarnServerTime(std::string_view japanDatetime);
  static void IncrementServerTime();
  static void SetTodays();
  static bool IsDayChange();
  // Fetches the time endpoint; on success applies its time and calls `action`. A failure shows the
  // request error dialog with -2 and leaves the clock alone.
  static void RequestServerTime(std::function<void()> action);
  const Zone& GetTimeZone();
  static DateTime ConvertJapanTimeToTimeZoneTime(const DateTime& japanTime);
  void ClearMyTimeZone() { zone_.reset(); }
  static bool IsDebugDateChange();
  static void SetDebugDateChange(bool flg);

  // A text that does not parse reads as 2018-01-01 00:00:00, with a warning.
  static DateTime GetDateTime(std::optional<std::string_view> datetime);
  static std::string GetDateTimeToStr(const DateTime& t) { return t.ToText(); }
  static std::string GetDateTimeToStr(const DateTime& t, std::string_view daySep,
                                      std::string_view bridgeSep, std::string_view timeSep) {
    return t.ToText(daySep, bridgeSep, timeSep);
  }
  static std::string GetDayToStr(const DateTime& t, std::string_view daySep) {
    return t.DayText(daySep);
  }
  static double GetTimeSpan(const DateTime& datetime);  // seconds, clock now minus datetime
  static double GetTimeSpanToSec(const DateTime& to, const DateTime& from) {
    return to.ToSeconds() - from.ToSeconds();
  }
  static DateTime GetAddTime(const DateTime& t, int days, int hours, int minutes, int seconds) {
    return t.AddDays(days, hours, minutes, seconds);
  }
  static DateTime GetAddTimeToCurrentTime(int days, int hours, int minutes, int seconds) {
    return GetNowTime().AddDays(days, hours, minutes, seconds);
  }
  static bool IsBetweenCurrentTime(const DateTime& from, const DateTime& to);

  // The name of a save's temporary file: the clock as yyyyMMdd_HHmmss.
  static std::string TemporaryStamp();

 private:
  eng::Routine FetchServerTime(std::function<void()> action);
  std::optional<Zone> zone_;
};
