// The arithmetic of the balloons' catch-up and of a fever's kinds.
#include <gtest/gtest.h>

#include "home/balloons/balloon_rules.h"

TEST(BalloonRules, TimeAwayMakesUpOneLineBalloonPerTenSeconds) {
  struct Row {
    long long seconds;
    int add;
    bool fill;
    float remainder;
  } rows[] = {
      {0, 0, false, 0},    {9, 0, false, 9},  {10, 1, false, 0}, {95, 9, false, 5},
      {199, 19, false, 9}, {200, 0, true, 0}, {250, 0, true, 0}, {86400, 0, true, 0},
      {-7, 0, false, -7},  // the clock went back: nothing, and the next wait grows
  };
  for (const Row& r : rows) {
    const auto c = balloon_rules::ForElapsed(r.seconds);
    EXPECT_EQ(c.add, r.add) << r.seconds;
    EXPECT_EQ(c.fill, r.fill) << r.seconds;
    EXPECT_FLOAT_EQ(c.remainder, r.remainder) << r.seconds;
  }
}

TEST(BalloonRules, AFeverBringsACallOutOnEveryThirdBalloon) {
  const BalloonType want[] = {BalloonType::CallOut, BalloonType::Serif, BalloonType::Serif,
                              BalloonType::CallOut, BalloonType::Serif, BalloonType::Serif};
  for (int shown = 0; shown < 6; ++shown)
    EXPECT_EQ(balloon_rules::FeverKind(shown), want[shown]) << shown;
}
