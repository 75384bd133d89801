// The stored zone records read and written with one field list each, and the zone rebuilt from
// them that converts times ever after.
#include "storage/clock/time_zone_record.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

namespace {
// Only the time of day counts: 0001-01-01 02:00:00 gives 7200. Text that does not parse means
// midnight.
int SecondsOfDay(const std::string& text) {
  auto t = DateTime::Parse(text);
  return t ? t->hour * 3600 + t->minute * 60 + t->second : 0;
}

// Day 31 passes for any month because Transition::In cuts it to the month's length.
bool ValidTransition(const MyTransitionTime& t) {
  if (t.Month < 1 || t.Month > 12) return false;
  if (t.IsFixedDateRule) return t.Day >= 1 && t.Day <= 31;
  return t.Week >= 1 && t.Week <= 5 && t.DayOfWeek >= 0 && t.DayOfWeek <= 6;
}

// Each stored record names its fields once, in the order they are written; the same list reads
// them back, keeping what the stored form lacks.
template <class R, class F>
requires std::is_same_v<std::remove_const_t<R>, MyTimeZone>
void Fields(R& r, F&& f) {
  // These keys are the saved format: after a rename, ReadFields would miss the stored key and the
  // member would keep its default.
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

// ReadFields picks the overload by the member's type; a field of a new type needs its own here, or
// the code does not compile.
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
    // The 31st in a 30-day month becomes the 30th.
    t.day = std::min(day, DateTime::DaysInMonth(year, month));
  } else {
    DateTime first{year, month, 1};
    // Adding 7 keeps the remainder from going negative. For the second Sunday of March 2024, the
    // 1st is a Friday (5), so 1 + 2 + 7 gives the 10th. For week 5 of October 2024, 1 + 5 + 28
    // gives 34, which steps back to the 27th.
    int d = 1 + (dayOfWeek - first.DayOfWeek() + 7) % 7 + (week - 1) * 7;
    while (d > DateTime::DaysInMonth(year, month)) d -= 7;  // week 5: the last one
    t.day = d;
  }
  return t.AddSeconds(secondsOfDay);
}

// Rules are judged in standard time, which has no skipped or repeated hour. The first rule whose
// dates cover the day decides alone; with none, standard time stands.
DateTime Zone::FromUtc(const DateTime& utc) const {
  DateTime standard = utc.AddSeconds(baseOffsetSeconds);
  if (!observesDaylight) return standard;
  for (const ZoneRule& r : rules) {
    // The time is dropped so that the whole of the last day still falls within dateEnd.
    DateTime day{standard.year, standard.month, standard.day};
    if (day < r.dateStart || day > r.dateEnd) continue;
    const DateTime start = r.start.In(standard.year);
    // An end at 02:00 daylight time with a delta of 3600 is 01:00 standard time, comparable with
    // the other two values.
    const DateTime end = r.end.In(standard.year).AddSeconds(-r.deltaSeconds);  // to standard time
    // Where start comes after end, as in the southern hemisphere, daylight time spans the new
    // year: with a start in October and an end in April, January is in force because it lies
    // before end.
    const bool inForce =
        start < end ? (standard >= start && standard < end) : (standard >= start || standard < end);
    return inForce ? standard.AddSeconds(r.deltaSeconds) : standard;
  }
  return standard;
}

Zone BuildZone(const MyTimeZone& record, const std::vector<MyAdjustmentRule>& dates,
               const std::vector<MyTimeSpan>& deltas, const std::vector<MyTransitionTime>& ends,
               const std::vector<MyTransitionTime>& starts) {
  Zone z;
  z.id = record._id;
  z.displayName = record._displayName;
  z.standardName = record._standardName;
  z.daylightName = record._daylightName;
  // The parts of a negative offset are all negative or zero, so a plain sum restores it: -3 hours
  // and -30 minutes give -12600.
  z.baseOffsetSeconds = record._baseUtcOffsetHours * 3600 + record._baseUtcOffsetMinutes * 60 +
                        record._baseUtcOffsetSeconds;
  const size_t n =
      std::min(std::min(dates.size(), deltas.size()), std::min(ends.size(), starts.size()));
  for (size_t i = 0; i < n; ++i) {
    const MyTimeSpan& d = deltas[i];
    double delta = (((d.Days * 24.0 + d.Hours) * 60.0 + d.Minutes) * 60.0 + d.Seconds) +
                   d.Milliseconds / 1000.0;
    // A default MyTimeSpan falls out through its Days of 1, and a delta beyond 14 hours either way
    // is refused.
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
  // Taken from the rules that survived, not from the stored _supportsDaylightSavingTime, so a zone
  // whose rules were all skipped stays on standard time.
  z.observesDaylight = !z.rules.empty();
  return z;
}
