// The arithmetic of the balloons' catch-up and of a fever's kinds.
#include <gtest/gtest.h>

#include <cmath>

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

TEST(BalloonRules, RowsCloseUpOnAShorterScreenAndEveryBalloonStaysInside) {
  // Places from -340 to 760, balloons 150 tall: the tall screen's layer (1296) keeps the spacing,
  // the 16:9 one (862) closes it up.
  struct Row {
    float height, y, want;
  } rows[] = {{1296, 760, 550}, {1296, -340, -550}, {1296, 210, 0},
              {862, 760, 356},  {862, -340, -356},  {100, 760, 760}};
  for (const Row& r : rows) {
    const float got = balloon_rules::FitRow(r.y, -340, 760, r.height, 150);
    EXPECT_NEAR(got, r.want, 0.5f) << r.height << " " << r.y;
    if (r.height > 150) {
      EXPECT_LE(std::abs(got) + 75, r.height / 2 + 0.5f);
    }
  }
}
