/*
 * Converts between time points and Japan-time texts by shifting a fixed nine hours and doing the
 * calendar work in UTC, so the host's own time zone plays no part.
 */
#include "jst.h"

#include <cstdio>
#include <ctime>

namespace velmora_server {
namespace {

constexpr std::chrono::hours kJapanOffset{9};

}  // namespace

std::string JapanText(TimePoint t) {
  // floor rounds toward the past even before 1970, where a plain cast would round toward zero.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(t + kJapanOffset);
  const std::time_t tt = std::chrono::system_clock::to_time_t(seconds);
  std::tm tm{};
  gmtime_r(&tt, &tm);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

std::optional<TimePoint> ParseJapanText(const std::string& text) {
  if (text.size() != 19) return std::nullopt;
  // Checking each position first means the std::stoi calls below see digits and cannot throw.
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool separator = i == 4 || i == 7 || i == 10 || i == 13 || i == 16;
    const char expected = i == 10 ? ' ' : (i == 13 || i == 16) ? ':' : '-';
    if (separator ? c != expected : (c < '0' || c > '9')) return std::nullopt;
  }
  auto num = [&](size_t at, size_t len) { return std::stoi(text.substr(at, len)); };
  using namespace std::chrono;
  const year_month_day ymd{year{num(0, 4)}, month{static_cast<unsigned>(num(5, 2))},
                           day{static_cast<unsigned>(num(8, 2))}};
  const int h = num(11, 2), m = num(14, 2), s = num(17, 2);
  if (!ymd.ok() || h > 23 || m > 59 || s > 59) return std::nullopt;
  // "2024-01-01 00:00:00" becomes 2023-12-31 15:00:00 UTC.
  return sys_days{ymd} + hours{h} + minutes{m} + seconds{s} - kJapanOffset;
}

}  // namespace velmora_server
