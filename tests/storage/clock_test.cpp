/*
 * Checks how the game clock turns Japan server time into local text, ticks, and notices a new day.
 * A test sets the process's zone, starts a new engine with Restart, applies a stamp through
 * DateTimeServer, then reads the clock back. State sits in two stores: SaveManager holds the game
 * time and the recorded zone, while the preferences hold the day stamp and the debug time. The
 * last test needs no engine and covers DateTime's parsing, formatting and arithmetic alone.
 */
#include <unicode/timezone.h>

#include <cstdlib>
#include <ctime>

#include "storage/clock/date_time_server.h"
#include "storage/save/save_manager.h"
#include "tests/storage/storage_engine.h"

namespace {
using File = SaveKey::SaveFileName;

// The device's zone, as TZ and the platform's default zone both report it.
void SetDeviceZone(const char* id) {
  // The C library takes up a changed TZ at tzset, so the order matters. ICU keeps its own default
  // and is set apart from it; adoptDefault takes ownership of the new zone, so nothing here
  // deletes it.
  setenv("TZ", id, 1);
  tzset();
  icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id)));
}
}  // namespace

class ClockTest : public StorageTest {
 protected:
  void TearDown() override {
    // The zone belongs to the whole process and would otherwise carry over into the next test.
    SetDeviceZone("UTC");
    StorageTest::TearDown();
  }
  // The zone is set before the engine starts. ClearAll then drops the zone recorded by an earlier
  // call, since Restart keeps the data directory and a recorded zone outlives a device move.
  std::string ConvertedIn(const char* zone, const char* japanTime) {
    SetDeviceZone(zone);
    Restart();
    SaveManager::Instance().ClearAll();
    DateTimeServer::ApplyZarnServerTime(japanTime);
    return DateTimeServer::GetNowTimeStr();
  }
};

TEST_F(ClockTest, StartsAtTheFixedTimeUntilAServerTimeArrives) {
  EXPECT_EQ(DateTimeServer::GetNowTimeStr(), "2018-05-17 17:00:00");
  EXPECT_FALSE(DateTimeServer::IsDayChange()) << "neither stamp is set";
}

TEST_F(ClockTest, ConvertsJapanTimeIntoTheRecordedZone) {
  // Japan is nine hours ahead of UTC, so 12:00 there is 03:00 UTC and 08:30 in Kolkata at +5:30.
  // In New York, 15:59:59 on 10 March is 06:59:59 UTC, or 01:59:59 at -5; a second later daylight
  // time makes it 03:00:00. In November the same step goes back from 01:59:59 to 01:00:00.
  struct Case {
    const char* zone;
    const char* japan;
    const char* local;
  } cases[] = {
      {"UTC", "2019-04-01 12:00:00", "2019-04-01 03:00:00"},
      {"Asia/Tokyo", "2019-04-01 12:00:00", "2019-04-01 12:00:00"},
      {"Asia/Kolkata", "2019-04-01 12:00:00", "2019-04-01 08:30:00"},
      // Daylight saving on both sides of its start and end (New York, 2019).
      {"America/New_York", "2019-01-15 12:00:00", "2019-01-14 22:00:00"},
      {"America/New_York", "2019-07-01 12:00:00", "2019-06-30 23:00:00"},
      {"America/New_York", "2019-03-10 15:59:59", "2019-03-10 01:59:59"},
      {"America/New_York", "2019-03-10 16:00:00", "2019-03-10 03:00:00"},
      {"America/New_York", "2019-11-03 14:59:59", "2019-11-03 01:59:59"},
      {"America/New_York", "2019-11-03 15:00:00", "2019-11-03 01:00:00"},
      // The southern hemisphere keeps daylight time over the new year.
      {"Australia/Sydney", "2019-01-15 12:00:00", "2019-01-15 14:00:00"},
      {"Australia/Sydney", "2019-07-15 12:00:00", "2019-07-15 13:00:00"},
  };
  for (auto& c : cases)
    EXPECT_EQ(ConvertedIn(c.zone, c.japan), c.local) << c.zone << " " << c.japan;
}

TEST_F(ClockTest, TheZoneIsRecordedOnceAndKeptAfterTheDeviceMoves) {
  ConvertedIn("America/St_Johns", "2019-01-15 12:00:00");
  auto record = SaveManager::Instance().GetClass<MyTimeZone>(File::common, "TimeZone", {});
  // The offset is -3:30, and both parts carry the sign: -3 hours and -30 minutes, not +30.
  EXPECT_EQ(record._baseUtcOffsetHours, -3);
  EXPECT_EQ(record._baseUtcOffsetMinutes, -30);
  EXPECT_EQ(record._adjustmentRuleCount, 1);
  EXPECT_TRUE(SaveManager::Instance().ContainsKey(File::common, "TZARTransitionTimeStart_0"));
  // Puts the record on disk, where the engine started below finds it.
  SaveManager::Instance().SaveAll(false);

  SetDeviceZone("Asia/Tokyo");
  Restart();
  DateTimeServer::ApplyZarnServerTime("2019-07-15 12:00:00");
  // 12:00 in Japan is 03:00 UTC; -3:30 plus one hour of daylight time gives 00:30. Had the zone
  // been taken anew from the device, this would read 12:00:00.
  EXPECT_EQ(DateTimeServer::GetNowTimeStr(), "2019-07-15 00:30:00") << "still Newfoundland time";
}

TEST_F(ClockTest, ATickAcrossMidnightIsADayChangeUntilTheNextStamp) {
  SetDeviceZone("Asia/Tokyo");
  Restart();
  // With the device in Tokyo the stamp is stored unchanged, so a single one-second tick crosses
  // into the new year.
  DateTimeServer::ApplyZarnServerTime("2018-12-31 23:59:59");
  DateTimeServer::SetTodays();
  EXPECT_FALSE(DateTimeServer::IsDayChange());
  DateTimeServer::IncrementServerTime();
  EXPECT_EQ(DateTimeServer::GetNowTimeStr(), "2019-01-01 00:00:00");
  EXPECT_EQ(prefs.values["tmp_todays"], "2019-01-01");
  EXPECT_TRUE(DateTimeServer::IsDayChange());
  DateTimeServer::SetTodays();
  EXPECT_FALSE(DateTimeServer::IsDayChange());
}

TEST_F(ClockTest, TheDebugClockTicksInsteadOfTheGameClock) {
  SetDeviceZone("Asia/Tokyo");
  Restart();
  DateTimeServer::ApplyZarnServerTime("2020-02-02 10:00:00");
  DateTimeServer::SetDebugDateChange(true);
  // The tick moves this stamp from 08:00:00 to 08:00:01, and GetNowTimeStr reads it while the
  // debug switch is on. The saved game time stays at 10:00:00.
  prefs.values["debugDateChangeDateTime"] = "2021-03-03 08:00:00";
  DateTimeServer::IncrementServerTime();
  EXPECT_EQ(DateTimeServer::GetNowTimeStr(), "2021-03-03 08:00:01");
  EXPECT_EQ(SaveManager::Instance().GetString(File::player, "datetime"), "2020-02-02 10:00:00");
}

TEST_F(ClockTest, BadTimesNeitherCrashNorMoveTheClock) {
  SetDeviceZone("Asia/Tokyo");
  Restart();
  DateTimeServer::ApplyZarnServerTime("2020-02-02 10:00:00");
  DateTimeServer::ApplyZarnServerTime("abc");
  EXPECT_EQ(DateTimeServer::GetNowTimeStr(), "2020-02-02 10:00:00");
  // Text that does not parse gives this function's own fallback, which differs from the clock's
  // starting time expected below.
  EXPECT_EQ(DateTimeServer::GetDateTime("abc").ToText(), "2018-01-01 00:00:00");
  // Month 13 cannot be read, so an unreadable saved time counts like an absent one and gives the
  // starting time.
  SaveManager::Instance().SetString(File::player, "datetime", "2020-13-45 99:99");
  EXPECT_EQ(DateTimeServer::GetNowTime().ToText(), "2018-05-17 17:00:00");
  SaveManager::Instance().SetString(File::common, "TimeZone", "{\"isInitialized\":tru");
  DateTimeServer::Instance().ClearMyTimeZone();
  DateTimeServer::ApplyZarnServerTime("2020-02-02 11:00:00");  // a damaged record is taken anew
  EXPECT_EQ(DateTimeServer::GetNowTimeStr(), "2020-02-02 11:00:00");
}

TEST(DateTimeText, FormsAndArithmetic) {
  auto t = *DateTime::Parse("2019-02-28 23:59:59");
  // 2019 is no leap year, so the second after 28 February falls in March; the same rule makes
  // Parse refuse 29 February below.
  EXPECT_EQ(t.AddSeconds(1).ToText(), "2019-03-01 00:00:00");
  EXPECT_EQ(t.ToText("/", " ", ":"), "2019/02/28 23:59:59");
  // DayText leaves the year unpadded but pads month and day, whereas yyyy in Format pads to four
  // digits: 987 becomes 0987. A lone y or M is no field and passes through as text.
  EXPECT_EQ((DateTime{5, 1, 2}).DayText("-"), "5-01-02");
  EXPECT_EQ((DateTime{2026, 3, 4, 5, 6, 7}).Format("yyyy年MM月dd日 HH時mm分"),
            "2026年03月04日 05時06分");
  EXPECT_EQ((DateTime{987, 12, 31, 23, 59, 8}).Format("yyyy/MM/dd HH:mm:ss (y M)"),
            "0987/12/31 23:59:08 (y M)");
  // Days count from Sunday as 0.
  EXPECT_EQ((DateTime{2019, 3, 10}).DayOfWeek(), 0);
  EXPECT_FALSE(DateTime::Parse("2019-02-29 00:00:00"));
  EXPECT_DOUBLE_EQ(
      DateTime::Parse("2019-01-02")->ToSeconds() - DateTime::Parse("2019-01-01")->ToSeconds(),
      86400);
}
