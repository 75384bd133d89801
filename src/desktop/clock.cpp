/*
 * Gives time as seconds, from the steady clock for elapsed time and the system clock for dates,
 * and turns Japanese date texts into UTC seconds.
 */
#include "desktop/clock.h"

#include <chrono>
#include <cstdio>
#include <cstring>

namespace desk {
namespace {

double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
long long DaysFromCivil(int y, unsigned m, unsigned d) {
  // The year is taken to start in March, which puts the leap day at its end; January and February
  // belong to the year before.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01: year 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 * 146097 + 135080 -
  // 719468 is 0.
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

bool LeapYear(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

}  // namespace

RealClock::RealClock() : start_(SteadySeconds()) {}

double RealClock::Now() const {
  return SteadySeconds() - start_;
}

double RealClock::WallTime() const {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

bool ParseJapanTime(const char* text, double* wallSeconds) {
  int y, mo, d, h, mi, s, used = 0;
  if (std::strlen(text) != 19) return false;
  // The two length checks refuse text after the seconds. %2d also takes a sign, which is why
  // negative values are tested below.
  if (std::sscanf(text, "%4d-%2d-%2d %2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 ||
      used != 19)
    return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0)
    return false;
  // 29 February passes for 2024 but not for 2023.
  if (d > kDays[mo - 1] + (mo == 2 && LeapYear(y) ? 1 : 0)) return false;
  const long long days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
  *wallSeconds = static_cast<double>(days * 86400 + h * 3600LL + mi * 60LL + s - 9 * 3600LL);
  return true;
}

}  // namespace desk
