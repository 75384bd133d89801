/*
 * Checks that enum values turn into names and back, and that the random source repeats itself for
 * a seed and keeps its bounds. The random calls are static and share one generator, so each random
 * test seeds it first and does not depend on earlier draws.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/enum.h"
#include "engine/core/random.h"

namespace demo {
enum class ScreenState { None = -1, Home = 0, Collection, Shop };
}
ENG_ENUM(demo::ScreenState, None, Home, Collection, Shop)

namespace eng {
namespace {

using demo::ScreenState;

TEST(Enum, NamesAndBack) {
  EXPECT_EQ(EnumName(ScreenState::Shop), "Shop");
  EXPECT_EQ(EnumName(ScreenState::None), "None");
  EXPECT_EQ(EnumName(static_cast<ScreenState>(42)), "");
  EXPECT_EQ(EnumFromName<ScreenState>("Collection"), ScreenState::Collection);
  EXPECT_FALSE(EnumFromName<ScreenState>("shop"));
  EXPECT_EQ(EnumEntries<ScreenState>().size(), 4u);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  auto draw = [] {
    std::vector<int> v;
    v.reserve(20);
    for (int i = 0; i < 20; ++i) v.push_back(Random::Range(0, 6));
    return v;
  };
  Random::Seed(7);
  auto a = draw();
  Random::Seed(7);
  EXPECT_EQ(draw(), a);
  Random::Seed(8);
  EXPECT_NE(draw(), a);
}

// The integer form leaves out its upper bound, the float form may reach it, and the empty integer
// range (3, 3) gives back 3.
TEST(Random, RangesKeepTheirBounds) {
  Random::Seed(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int n = Random::Range(0, 6);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 6);
    seen.insert(n);
    float f = Random::Range(-1.f, 1.f);
    ASSERT_GE(f, -1.f);
    ASSERT_LE(f, 1.f);
  }
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(Random::Range(3, 3), 3);
}

}  // namespace
}  // namespace eng
