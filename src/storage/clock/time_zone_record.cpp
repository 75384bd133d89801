#include "storage/clock/time_zone_record.h"

#include <unicode/basictz.h>
#include <unicode/dtrule.h>
#include <unicode/locid.h>
#include <unicode/tzrule.h>
#include <unicode/ucal.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <type_traits>
#include <vector>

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

int SecondsOfDay(const std::string& text) {
  auto t = DateTime::Parse(text);
  return t ? t->hour * 3600 + t->minute * 60 + t->second : 0;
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

bool ValidTransition(const MyTransitionTime& t) {
  if (t.Month < 1 || t.Month > 12) return false;
  if (t.IsFixedDateRule) return t.Day >= 1 && t.Day <= 31;
  return t.Week >= 1 && t.Week <= 5 && t.DayOfWeek >= 0 && t.DayOfWeek <= 6;
}
}  // namespace

namespace {
// Each stored record names its fields once, in the order they are written; the same list reads
// them back, keeping what the stored form lacks.
template <class R, class F>
requires std::is_same_v<std::remove_const_t<R>, MyTimeZone>
void Fields(R& r, F&& f) {
  f("_id", r._id);
  f("_baseUtcOffsetHours", r._baseUtcOffsetHours);
  f("_baseUtcOffsetMinutes", r._baseUtcOffsetMinutes);
  f("_baseUtcOffsetSeconds", r._baseUtcOffsetSeconds);
  f("_displayName", r._displayName);
  f("_standardName", r._standardName);
  f("_daylightName", r._daylightName);
  f("_adjustmentRuleCount", r._adjustmentRuleCount);
  f("_supportsDaylightSavingTime", r._supportsDaylightSavingTime);
  f("isInitialized", r.isInitialized);
}

template <class R, class F>
requires std::is_same_v<std::remove_const_t<R>, MyAdjustmentRule>
void Fields(R& r, F&& f) {
  f("DateEnd", r.DateEnd);
  f("DateStart", r.DateStart);
}

template <class R, class F>
requires std::is_same_v<std::remove_const_t<R>, MyTimeSpan>
void Fields(R& r, F&& f) {
  f("Days", r.Days);
  f("Hours", r.Hours);
  f("Milliseconds", r.Milliseconds);
  f("Minutes", r.Minutes);
  f("Seconds", r.Seconds);
}

template <class R, class F>
requires std::is_same_v<std::remove_const_t<R>, MyTransitionTime>
void Fields(R& r, F&& f) {
  f("Day", r.Day);
  f("DayOfWeek", r.DayOfWeek);
  f("IsFixedDateRule", r.IsFixedDateRule);
  f("Month", r.Month);
  f("TimeOfDay", r.TimeOfDay);
  f("Week", r.Week);
}

void ReadInto(const eng::JsonValue& v, int& out) {
  out = static_cast<int>(v.ToInt());
}
void ReadInto(const eng::JsonValue& v, bool& out) {
  out = v.ToBool();
}
void ReadInto(const eng::JsonValue& v, std::string& out) {
  out = v.ToString();
}

template <class R>
eng::JsonValue WriteFields(const R& r) {
  eng::JsonValue j = eng::JsonValue::Object();
  Fields(r, [&j](const char* key, const auto& value) { j.Set(key, value); });
  return j;
}

template <class R>
void ReadFields(R& r, const eng::JsonValue& j) {
  Fields(r, [&j](const char* key, auto& value) {
    if (j.Has(key)) ReadInto(j[key], value);
  });
}
}  // namespace

eng::JsonValue MyTimeZone::WriteJson() const {
  return WriteFields(*this);
}
void MyTimeZone::ReadJson(const eng::JsonValue& j) {
  ReadFields(*this, j);
}
eng::JsonValue MyAdjustmentRule::WriteJson() const {
  return WriteFields(*this);
}
void MyAdjustmentRule::ReadJson(const eng::JsonValue& j) {
  ReadFields(*this, j);
}
eng::JsonValue MyTimeSpan::WriteJson() const {
  return WriteFields(*this);
}
void MyTimeSpan::ReadJson(const eng::JsonValue& j) {
  ReadFields(*this, j);
}
eng::JsonValue MyTransitionTime::WriteJson() const {
  return WriteFields(*this);
}
void MyTransitionTime::ReadJson(const eng::JsonValue& j) {
  ReadFields(*this, j);
}

DateTime Transition::In(int year) const {
  DateTime t;
  t.year = year;
  t.month = month;
  if (fixedDate) {
    t.day = std::min(day, DateTime::DaysInMonth(year, month));
  } else {
    DateTime first{year, month, 1};
    int d = 1 + (dayOfWeek - first.DayOfWeek() + 7) % 7 + (week - 1) * 7;
    while (d > DateTime::DaysInMonth(year, month)) d -= 7;  // week 5: the last one
    t.day = d;
  }
  return t.AddSeconds(secondsOfDay);
}

DateTime Zone::FromUtc(const DateTime& utc) const {
  DateTime standard = utc.AddSeconds(baseOffsetSeconds);
  if (!observesDaylight) return standard;
  for (const ZoneRule& r : rules) {
    DateTime day{standard.year, standard.month, standard.day};
    if (day < r.dateStart || day > r.dateEnd) continue;
    const DateTime start = r.start.In(standard.year);
    const DateTime end = r.end.In(standard.year).AddSeconds(-r.deltaSeconds);  // to standard time
    const bool inForce =
        start < end ? (standard >= start && standard < end) : (standard >= start || standard < end);
    return inForce ? standard.AddSeconds(r.deltaSeconds) : standard;
  }
  return standard;
}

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

Zone BuildZone(const MyTimeZone& record, const std::vector<MyAdjustmentRule>& dates,
               const std::vector<MyTimeSpan>& deltas, const std::vector<MyTransitionTime>& ends,
               const std::vector<MyTransitionTime>& starts) {
  Zone z;
  z.id = record._id;
  z.displayName = record._displayName;
  z.standardName = record._standardName;
  z.daylightName = record._daylightName;
  z.baseOffsetSeconds = record._baseUtcOffsetHours * 3600 + record._baseUtcOffsetMinutes * 60 +
                        record._baseUtcOffsetSeconds;
  const size_t n =
      std::min(std::min(dates.size(), deltas.size()), std::min(ends.size(), starts.size()));
  for (size_t i = 0; i < n; ++i) {
    const MyTimeSpan& d = deltas[i];
    double delta = (((d.Days * 24.0 + d.Hours) * 60.0 + d.Minutes) * 60.0 + d.Seconds) +
                   d.Milliseconds / 1000.0;
    auto from = DateTime::Parse(dates[i].DateStart), to = DateTime::Parse(dates[i].DateEnd);
    // A record that was never written (its defaults) or that the platform would refuse is skipped.
    if (!from || !to || delta == 0 || std::abs(delta) > 14 * 3600 || d.Days != 0 ||
        !ValidTransition(starts[i]) || !ValidTransition(ends[i]))
      continue;
    auto transition = [](const MyTransitionTime& t) {
      return Transition{t.IsFixedDateRule,        t.Month, t.Day, t.Week, t.DayOfWeek,
                        SecondsOfDay(t.TimeOfDay)};
    };
    z.rules.push_back({DateTime{from->year, from->month, from->day},
                       DateTime{to->year, to->month, to->day}, delta, transition(starts[i]),
                       transition(ends[i])});
  }
  z.observesDaylight = !z.rules.empty();
  return z;
}
