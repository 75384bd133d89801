// The time zone that the device had when the game first used its clock, as it is kept in the
// common save file, and the zone rebuilt from it: a base offset and daylight-saving rules that say
// when the daylight delta is in force. The clock converts server time with it ever after, even when
// the device moves to another zone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "storage/clock/date_time.h"

struct MyTimeZone {
  std::string _id;
  int _baseUtcOffsetHours = 0, _baseUtcOffsetMinutes = 0, _baseUtcOffsetSeconds = 0;
  std::string _displayName, _standardName, _daylightName;
  int _adjustmentRuleCount = 0;
  bool _supportsDaylightSavingTime = true;
  bool isInitialized = false;
  eng::JsonValue WriteJson() const;
  void ReadJson(const eng::JsonValue& j);
};

struct MyAdjustmentRule {
  std::string DateEnd, DateStart;
  eng::JsonValue WriteJson() const;
  void ReadJson(const eng::JsonValue& j);
};

struct MyTimeSpan {
  int Days = 1, Hours = 1, Milliseconds = 1, Minutes = 1, Seconds = 1;
  eng::JsonValue WriteJson() const;
  void ReadJson(const eng::JsonValue& j);
};

struct MyTransitionTime {
  int Day = 1;
  int DayOfWeek = 5;  // Sunday 0 .. Saturday 6
  bool IsFixedDateRule = true;
  int Month = 1;
  std::string TimeOfDay;
  int Week = 1;
  eng::JsonValue WriteJson() const;
  void ReadJson(const eng::JsonValue& j);
};

// When daylight time starts or ends in a year: a fixed month and day, or the given day of the week
// in week 1..5 (5 the last) of the month; at a local time of day.
struct Transition {
  bool fixedDate = true;
  int month = 1, day = 1, week = 1, dayOfWeek = 0;
  int secondsOfDay = 0;
  DateTime In(int year) const;
};

struct ZoneRule {
  DateTime dateStart, dateEnd;  // dates between which the rule applies
  double deltaSeconds = 0;      // added while daylight time is in force
  Transition start;             // in standard time
  Transition end;               // in daylight time
};

struct Zone {
  std::string id, displayName, standardName, daylightName;
  int baseOffsetSeconds = 0;
  bool observesDaylight = false;
  std::vector<ZoneRule> rules;
  // Local time of a UTC time.
  DateTime FromUtc(const DateTime& utc) const;
};

struct ZoneCapture {
  MyTimeZone record;
  std::vector<MyAdjustmentRule> dates;
  std::vector<MyTimeSpan> deltas;
  std::vector<MyTransitionTime> ends, starts;
};

// The device's current zone (TZ, else the system's) in the stored form.
ZoneCapture CaptureDeviceZone();
// The zone from a record and its rules; rules that make no sense are left out.
Zone BuildZone(const MyTimeZone& record, const std::vector<MyAdjustmentRule>& dates,
               const std::vector<MyTimeSpan>& deltas, const std::vector<MyTransitionTime>& ends,
               const std::vector<MyTransitionTime>& starts);
