// The device's own zone read from ICU into the stored form: its base offset, names, and the
// daylight rules near now with the year since which they have applied.
#include "storage/clock/time_zone_record.h"

#include <unicode/basictz.h>
#include <unicode/dtrule.h>
#include <unicode/locid.h>
#include <unicode/tzrule.h>
#include <unicode/ucal.h>

#include <algorithm>
#include <ctime>
#include <memory>

namespace {
std::string Utf8(const icu::UnicodeString& s) {
  std::string out;
  s.toUTF8String(out);
  return out;
}

std::string TimeOfDayText(int seconds) {
  DateTime t;
  t.hour = seconds / 3600;
  t.minute = seconds / 60 % 60;
  t.second = seconds % 60;
  return t.ToText();
}

MyTransitionTime FromIcu(const icu::DateTimeRule& r, int wallOffsetMs) {
  MyTransitionTime t;
  t.Month = r.getRuleMonth() + 1;
  int ms = r.getRuleMillisInDay() + wallOffsetMs;
  t.TimeOfDay = TimeOfDayText(((ms / 1000) % 86400 + 86400) % 86400);
  const int dom = r.getRuleDayOfMonth();
  const int dow = r.getRuleDayOfWeek() - 1;  // ICU counts Sunday as 1
  switch (r.getDateRuleType()) {
    case icu::DateTimeRule::DOM:
      t.IsFixedDateRule = true;
      t.Day = dom;
      break;
    case icu::DateTimeRule::DOW:
      t.IsFixedDateRule = false;
      t.DayOfWeek = dow;
      t.Week = r.getRuleWeekInMonth() < 0 ? 5 : r.getRuleWeekInMonth();
      break;
    case icu::DateTimeRule::DOW_GEQ_DOM:
      t.IsFixedDateRule = false;
      t.DayOfWeek = dow;
      t.Week = std::min(5, (dom + 6) / 7);
      break;
    case icu::DateTimeRule::DOW_LEQ_DOM:
      t.IsFixedDateRule = false;
      t.DayOfWeek = dow;
      t.Week = dom >= 28 ? 5 : std::max(1, dom / 7);
      break;
  }
  return t;
}

// The wall-clock offset of a rule's time: the rule may count in UTC or standard time.
int WallOffsetMs(const icu::DateTimeRule& r, int rawMs, int savingsMs) {
  switch (r.getTimeRuleType()) {
    case icu::DateTimeRule::UTC_TIME:
      return rawMs + savingsMs;
    case icu::DateTimeRule::STANDARD_TIME:
      return savingsMs;
    default:
      return 0;
  }
}

// The rules near now start in this year, but the same rule has usually been in force for years
// (since 2007 in New York): a time from before this year must still see daylight saving. The
// zone's full rule list tells since when the same annual rule has applied.
int FirstYearOfRule(const icu::BasicTimeZone& zone, const icu::AnnualTimeZoneRule& near) {
  int first = near.getStartYear();
  UErrorCode status = U_ZERO_ERROR;
  const int32_t count = zone.countTransitionRules(status);
  if (U_FAILURE(status) || count <= 0) return first;
  std::vector<const icu::TimeZoneRule*> rules(static_cast<size_t>(count), nullptr);
  const icu::InitialTimeZoneRule* initial = nullptr;
  int32_t filled = count;
  zone.getTimeZoneRules(initial, rules.data(), filled, status);
  if (U_FAILURE(status)) return first;
  // The same rule may be written in another form ("second Sunday" or "Sunday on or after the
  // 8th"), so two rules are the same when they give the same instant in the year near now.
  const int32_t year = near.getStartYear();
  UDate mine = 0;
  if (!near.getStartInYear(year, near.getRawOffset(), 0, mine)) return first;
  for (int32_t i = 0; i < filled; ++i) {
    auto* annual = dynamic_cast<const icu::AnnualTimeZoneRule*>(rules[static_cast<size_t>(i)]);
    UDate theirs = 0;
    if (annual && annual->getStartYear() <= year && year <= annual->getEndYear() &&
        annual->getRawOffset() == near.getRawOffset() &&
        annual->getDSTSavings() == near.getDSTSavings() &&
        annual->getStartInYear(year, near.getRawOffset(), 0, theirs) && theirs == mine)
      first = std::min(first, static_cast<int>(annual->getStartYear()));
  }
  return first;
}

}  // namespace

ZoneCapture CaptureDeviceZone() {
  ZoneCapture c;
  std::unique_ptr<icu::TimeZone> tz(icu::TimeZone::createDefault());
  icu::UnicodeString id;
  tz->getID(id);
  const int rawMs = tz->getRawOffset();
  tzset();
  c.record._id = Utf8(id);
  const int totalSeconds = rawMs / 1000;
  c.record._baseUtcOffsetHours = totalSeconds / 3600;
  c.record._baseUtcOffsetMinutes = totalSeconds / 60 % 60;
  c.record._baseUtcOffsetSeconds = totalSeconds % 60;
  icu::UnicodeString display;
  tz->getDisplayName(false, icu::TimeZone::LONG, icu::Locale::getEnglish(), display);
  c.record._displayName = Utf8(display);
  c.record._standardName = tzname[0] ? tzname[0] : "";
  c.record._daylightName = tzname[1] ? tzname[1] : "";
  c.record.isInitialized = true;

  if (auto* basic = dynamic_cast<icu::BasicTimeZone*>(tz.get())) {
    UErrorCode status = U_ZERO_ERROR;
    icu::InitialTimeZoneRule* initial = nullptr;
    icu::AnnualTimeZoneRule* stdRule = nullptr;
    icu::AnnualTimeZoneRule* dstRule = nullptr;
    basic->getSimpleRulesNear(ucal_getNow(), initial, stdRule, dstRule, status);
    std::unique_ptr<icu::InitialTimeZoneRule> i(initial);
    std::unique_ptr<icu::AnnualTimeZoneRule> s(stdRule), d(dstRule);
    if (U_SUCCESS(status) && s && d) {
      const int savings = d->getDSTSavings();
      MyAdjustmentRule dates;
      const int firstYear = std::min(FirstYearOfRule(*basic, *d), FirstYearOfRule(*basic, *s));
      dates.DateStart = DateTime{std::max(1, firstYear), 1, 1}.ToText();
      int endYear = d->getEndYear() == icu::AnnualTimeZoneRule::MAX_YEAR
                        ? 9999
                        : static_cast<int>(d->getEndYear());
      dates.DateEnd = DateTime{std::min(9999, endYear), 12, 31}.ToText();
      MyTimeSpan delta{0, savings / 3600000, 0, savings / 60000 % 60, savings / 1000 % 60};
      const icu::DateTimeRule* startRule = d->getRule();
      const icu::DateTimeRule* endRule = s->getRule();
      c.starts.push_back(FromIcu(*startRule, WallOffsetMs(*startRule, rawMs, 0)));
      c.ends.push_back(FromIcu(*endRule, WallOffsetMs(*endRule, rawMs, savings)));
      c.dates.push_back(dates);
      c.deltas.push_back(delta);
    }
  }
  c.record._adjustmentRuleCount = static_cast<int>(c.dates.size());
  c.record._supportsDaylightSavingTime = !c.dates.empty();
  return c;
}
