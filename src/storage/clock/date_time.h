// A calendar date and time of day without a zone, and the game's texts for it. Arithmetic goes
// through seconds since 0001-01-01 00:00:00, so any span can be added or measured.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct DateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  double fraction = 0;  // of a second

  // Seconds since 0001-01-01 00:00:00 (proleptic Gregorian).
  double ToSeconds() const;
  static DateTime FromSeconds(double seconds);
  DateTime AddSeconds(double s) const { return FromSeconds(ToSeconds() + s); }
  DateTime AddDays(int days, int hours = 0, int minutes = 0, int seconds = 0) const {
    return AddSeconds(((days * 24.0 + hours) * 60.0 + minutes) * 60.0 + seconds);
  }
  int DayOfWeek() const;  // Sunday 0 to Saturday 6
  static int DaysInMonth(int year, int month);

  // "yyyy-MM-dd HH:mm:ss" read field by field; also "yyyy/MM/dd HH:mm:ss" and a date alone.
  // Nothing when the text is no valid date and time.
  static std::optional<DateTime> Parse(std::string_view text);
  // "yyyy-MM-dd HH:mm:ss", year four digits.
  std::string ToText() const;
  // Year in plain decimal, then each separator and two-digit field.
  std::string ToText(std::string_view daySep, std::string_view bridgeSep,
                     std::string_view timeSep) const;
  std::string DayText(std::string_view daySep = "-") const;
  // The game's date patterns: "yyyy" the year in four digits, "MM", "dd", "HH", "mm" and "ss"
  // in two; anything else stands as it is ("yyyy年MM月dd日 HH時mm分").
  std::string Format(std::string_view pattern) const;

  friend bool operator==(const DateTime& a, const DateTime& b) {
    return a.ToSeconds() == b.ToSeconds();
  }
  friend auto operator<=>(const DateTime& a, const DateTime& b) {
    return a.ToSeconds() <=> b.ToSeconds();
  }
};
