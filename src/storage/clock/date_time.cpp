/*
 * Converts dates and times between fields, seconds and text. A day count from 0001-01-01 links
 * them: DaysFromCivil makes it, CivilFromDays undoes it, and ToSeconds, FromSeconds and DayOfWeek
 * build on it. Both helpers let the year begin in March, which puts the leap day last. Parse
 * checks ranges, while the methods that write text print the fields as they stand.
 */
#include "storage/clock/date_time.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {
// Days since 0001-01-01 of a civil date (after the well-known days-from-civil method).
long long DaysFromCivil(int y, int m, int d) {
  // January and February belong to the year before, as its months 10 and 11.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  // The 153 formula gives the days before a month counted from March: April is month 1, and (153 +
  // 2) / 5 = 31.
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 0001-01-01 the year becomes 0 and doe is 306, so the result is 0.
  return era * 146097 + doe - 306;  // day 0 is 0001-01-01
}

void CivilFromDays(long long z, int& y, int& m, int& d) {
  z += 306;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  // The corrections take out leap days. On day 1460, the leap day closing the fourth year, 1459 /
  // 365 gives 3, where a plain division would give 4.
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

bool Number(std::string_view s, int& out) {
  // Nine digits fit in an int, so a longer text is refused before conversion.
  if (s.empty() || s.size() > 9) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Runs one step past the end to add the last part. Empty text gives one empty part, which Number
  // refuses.
  for (size_t i = 0; i <= s.size(); ++i)
    if (i == s.size() || s[i] == sep) {
      parts.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  return parts;
}

std::string Two(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}
}  // namespace

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

double DateTime::ToSeconds() const {
  return static_cast<double>(DaysFromCivil(year, month, day)) * 86400.0 + hour * 3600.0 +
         minute * 60.0 + second + fraction;
}

DateTime DateTime::FromSeconds(double seconds) {
  DateTime t;
  double whole = std::floor(seconds);
  t.fraction = seconds - whole;
  long long s = static_cast<long long>(whole);
  // Integer division cuts toward zero, so negative values are rounded down by hand: -1 second
  // gives day -1 and a rest of 86399, which is 23:59:59.
  long long days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
  long long rest = s - days * 86400;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

int DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  long long d = DaysFromCivil(year, month, day);
  // Sunday is 0 and Monday 1. Adding 7 keeps days before year 1 from giving a negative result.
  return static_cast<int>(((d + 1) % 7 + 7) % 7);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
  auto space = text.find(' ');
  std::string_view date = text.substr(0, space);
  // Only the first space separates, so a second one ends up in the hour and the text is refused. A
  // date alone keeps the default time.
  std::string_view time = space == std::string_view::npos ? "" : text.substr(space + 1);
  auto d = Split(date, date.find('/') != std::string_view::npos ? '/' : '-');
  if (d.size() != 3) return std::nullopt;
  DateTime t;
  if (!Number(d[0], t.year) || !Number(d[1], t.month) || !Number(d[2], t.day)) return std::nullopt;
  if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 ||
      t.day > DaysInMonth(t.year, t.month))
    return std::nullopt;
  if (!time.empty()) {
    auto h = Split(time, ':');
    if (h.size() < 2 || h.size() > 3) return std::nullopt;
    if (!Number(h[0], t.hour) || !Number(h[1], t.minute)) return std::nullopt;
    if (h.size() == 3) {
      auto dot = h[2].find('.');
      if (!Number(h[2].substr(0, dot), t.second)) return std::nullopt;
      if (dot != std::string_view::npos) {
        int frac = 0;
        auto digits = h[2].substr(dot + 1);
        if (!Number(digits, frac)) return std::nullopt;
        // Dividing by the digit count keeps leading zeros: ".05" is 5 / 100. More than nine digits
        // are refused.
        t.fraction = frac / std::pow(10.0, static_cast<double>(digits.size()));
      }
    }
    // The lower bounds matter because from_chars accepts a minus sign.
    if (t.hour > 23 || t.minute > 59 || t.second > 59 || t.hour < 0 || t.minute < 0 || t.second < 0)
      return std::nullopt;
  }
  return t;
}

std::string DateTime::ToText() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute,
                second);
  return buf;
}

std::string DateTime::ToText(std::string_view daySep, std::string_view bridgeSep,
                             std::string_view timeSep) const {
  // The year is not padded here, unlike in ToText() without arguments, which pads it to four
  // digits.
  std::string s = std::to_string(year);
  ((s += daySep) += Two(month)) += daySep;
  ((s += Two(day)) += bridgeSep) += Two(hour);
  ((s += timeSep) += Two(minute)) += timeSep;
  return s += Two(second);
}

std::string DateTime::DayText(std::string_view daySep) const {
  std::string s = std::to_string(year);
  ((s += daySep) += Two(month)) += daySep;
  return s += Two(day);
}

std::string DateTime::Format(std::string_view pattern) const {
  struct Field {
    std::string_view token;
    int DateTime::*value;
  };
  static constexpr Field kFields[] = {
      {"yyyy", &DateTime::year}, {"MM", &DateTime::month},  {"dd", &DateTime::day},
      {"HH", &DateTime::hour},   {"mm", &DateTime::minute}, {"ss", &DateTime::second},
  };
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    const Field* hit = nullptr;
    // No token begins another, so at most one matches. Case matters: "MM" is the month and "mm"
    // the minute. A lone "M" is copied as it is.
    for (const Field& f : kFields)
      if (pattern.substr(i, f.token.size()) == f.token) hit = &f;
    if (!hit) {
      out += pattern[i++];
      continue;
    }
    const int v = this->*hit->value;
    if (hit->token.size() == 4) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "%04d", v);
      out += buf;
    } else {
      out += Two(v);
    }
    i += hit->token.size();
  }
  return out;
}
