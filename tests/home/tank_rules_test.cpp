// The tank's amounts: what the whole hours have earned, how full it looks at this second, the
// gauge's curve, the level and title by retries, and the room button's label.
#include <gtest/gtest.h>

#include "home/tank/tank_rules.h"

namespace {
constexpr double H = 3600, M = 60;
}

TEST(TankRules, CollectableAndShownByElapsedTime) {
  struct Row {
    double seconds;
    int capacity, collectable, inTank, hours, minutes;
  };
  const Row rows[] = {
      {0, 200, 0, 0, 0, 0},
      {1 * H + 59 * M, 200, 0, 19, 1, 59},  // just under the first share of 20
      {2 * H, 200, 20, 20, 2, 0},
      {2 * H + 30 * M, 200, 20, 30, 2, 30},  // half of hour 3's 20 on top
      {5 * H, 250, 113, 113, 5, 0},          // 112.5 rounds away from zero
      {4 * H, 250, 75, 75, 4, 0},
      {7 * H + 59 * M + 59, 200, 160, 199, 7, 59},
      {8 * H, 200, 200, 200, 8, 0},
      {8 * H, 250, 250, 250, 8, 0},
      {12 * H, 400, 400, 400, 8, 0},  // after eight hours nothing more comes in
      {-30 * M, 200, 0, 0, 0, 0},     // emptied "in the future" by the debug clock
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.seconds);
    EXPECT_EQ(CollectableTankExp(r.seconds, r.capacity), r.collectable);
    EXPECT_EQ(TankExpAt(r.seconds, r.capacity), r.inTank);
    EXPECT_EQ(TankHours(r.seconds), r.hours);
    EXPECT_EQ(TankMinutes(r.seconds), r.minutes);
  }
}

TEST(TankRules, RunningTotalsHourByHour) {
  const int at250[] = {25, 50, 75, 113, 150, 200, 250};
  const int at200[] = {20, 40, 60, 90, 120, 160, 200};
  for (int h = 2; h <= 8; ++h) {
    EXPECT_EQ(CollectableTankExp(h * H, 250), at250[h - 2]) << h;
    EXPECT_EQ(CollectableTankExp(h * H, 200), at200[h - 2]) << h;
  }
}

TEST(TankRules, GaugeQuartersAtTwoFourSixEightHours) {
  for (int cap : {200, 250, 300, 400}) {
    for (int h : {2, 4, 6, 8}) {
      const float ratio = static_cast<float>(TankExpAt(h * H, cap)) / static_cast<float>(cap);
      EXPECT_NEAR(TankGaugeAmount(ratio), h / 8.0f, 1e-5f) << cap << " " << h;
    }
  }
  EXPECT_FLOAT_EQ(TankGaugeAmount(0), 0);
  EXPECT_FLOAT_EQ(TankGaugeAmount(0.05f), 0.125f);
  EXPECT_FLOAT_EQ(TankGaugeAmount(1.5f), 1);
}

TEST(TankRules, LevelCapacityAndTitleByRetries) {
  struct Row {
    int retries, level, capacity;
    const char* title;
  };
  const Row rows[] = {{0, 1, 200, "ヨリンの部屋 Lv.1"},    {1, 2, 250, "ヨリンの部屋 Lv.2"},
                      {2, 3, 300, "ヨリンの部屋 Lv.3"},    {3, 4, 400, "ヨリンの部屋 Lv.MAX"},
                      {10, 4, 400, "ヨリンの部屋 Lv.MAX"}, {-1, 0, -1, "ヨリンの部屋 Lv.1"}};
  for (const Row& r : rows) {
    EXPECT_EQ(TankLevelForRetries(r.retries), r.level) << r.retries;
    EXPECT_EQ(TankCapacity(r.level), r.capacity) << r.retries;
    EXPECT_EQ(TankDialogTitle(r.level), r.title) << r.retries;
  }
}

TEST(TankRules, RoomLabelShowsWaitingExpOrMax) {
  EXPECT_EQ(RoomExpLabel(false, 200, 200).text, "EXP：---");
  EXPECT_FALSE(RoomExpLabel(false, 200, 200).badge);
  EXPECT_EQ(RoomExpLabel(true, 200, 0).text, "EXP：0");
  EXPECT_EQ(RoomExpLabel(true, 250, 113).text, "EXP：113");
  EXPECT_FALSE(RoomExpLabel(true, 250, 113).badge);
  EXPECT_EQ(RoomExpLabel(true, 250, 250).text, "EXP：MAX");
  EXPECT_TRUE(RoomExpLabel(true, 250, 250).badge);
}
