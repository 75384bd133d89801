/*
 * Compares the story's route and lookup functions with tables of expected results, one row per
 * branch. Choices go in as a callback from a branch to its answer number, so a case carries its
 * own answers and needs no save. The route tests cover the next branch and the favourability that
 * splits the routes, and the rest check the level, percentage, scenario file and chapter found for
 * a branch. Each loop adds the branch to its failure text, since a single assertion serves the
 * whole table.
 */
#include "story/progress/story_rules.h"

#include <gtest/gtest.h>

#include <map>

#include "story/scenario/story_info.h"

namespace {

using B = StoryBranch;

// One step of a route. `choices` lists just the answers given so far, and a branch left out of it
// counts as not answered.
struct NextCase {
  B current;
  std::map<B, int> choices;
  B next;
};

TEST(StoryRulesTest, NextBranchFollowsTheRoutes) {
  // The three Lv05_60 rows show that 2 is a lower bound: answers 1, 0, 1 add up to 2 and 1, 1, 1
  // to 3, and both open route A, while a lone 1 falls to route B. Branches with nothing after
  // them, such as End3, return themselves.
  const NextCase cases[] = {
      {B::None, {}, B::Prologue},
      {B::Prologue, {}, B::Lv01},
      {B::tutorial, {}, B::Lv02_0},
      {B::Lv02_60, {}, B::Lv03_0},
      {B::Lv04_30, {}, B::Lv04_60},
      // Favourability 2 opens route A, 1 route B.
      {B::Lv05_60, {{B::Lv03_0, 1}, {B::Lv04_0, 0}, {B::Lv05_0, 1}}, B::Lv06A_0},
      {B::Lv05_60, {{B::Lv03_0, 1}}, B::Lv06B_0},
      {B::Lv05_60, {{B::Lv03_0, 1}, {B::Lv04_0, 1}, {B::Lv05_0, 1}}, B::Lv06A_0},
      {B::Lv06A_60, {}, B::Lv07A_0},
      {B::Lv06B_60, {}, B::Lv07B_0},
      {B::Lv07A_0, {{B::Lv07A_0, 1}}, B::Lv07Aa_0},
      {B::Lv07A_0, {{B::Lv07A_0, 0}}, B::Lv07Ab_0},
      {B::Lv07B_0, {}, B::Lv07Bb_0},  // no choice yet
      {B::Lv07B_0, {{B::Lv07B_0, 1}}, B::Lv07Ba_0},
      {B::Lv07Aa_60, {}, B::End1},
      {B::Lv07Ab_60, {}, B::End2},
      {B::Lv07Ba_60, {}, B::End3},
      {B::Lv07Bb_60, {}, B::End4},
      {B::Lv07Ba_30, {}, B::Lv07Ba_60},
      {B::End3, {}, B::End3},
      {B::Special01, {}, B::Special01},
      {B::TutorialExpTank, {}, B::TutorialExpTank},
  };
  for (const auto& c : cases) {
    // A missing answer must be -1 and not 0, because 0 is an answer of its own: Lv07A_0 answered
    // with 0 leads to Lv07Ab_0.
    auto choiceOf = [&](B b) {
      auto it = c.choices.find(b);
      return it == c.choices.end() ? -1 : it->second;
    };
    EXPECT_EQ(story_rules::Next(c.current, choiceOf), c.next) << eng::EnumName(c.current);
  }
}

TEST(StoryRulesTest, FavourabilityCountsOnlyChoicesAlreadyReached) {
  // With 1 for each branch asked, the sum equals the number of choices reached. A choice counts
  // from its own branch on, so Lv03_0 already gives 1.
  auto allNelko = [](B) { return 1; };
  EXPECT_EQ(story_rules::Favourability(B::Lv02_60, allNelko), 0);
  EXPECT_EQ(story_rules::Favourability(B::Lv03_0, allNelko), 1);
  // A level-5 answer left from an earlier route does not count before level 5.
  EXPECT_EQ(story_rules::Favourability(B::Lv04_60, allNelko), 2);
  EXPECT_EQ(story_rules::Favourability(B::Lv05_0, allNelko), 3);
  EXPECT_EQ(story_rules::Favourability(B::Lv05_60, [](B) { return 0; }), 0);
}

TEST(StoryRulesTest, LevelsAndPercents) {
  struct Row {
    B branch;
    int level, percent;
    StoryLevel storyLevel;
  };
  const Row rows[] = {
      {B::None, 0, 0, StoryLevel::Clear},      {B::Prologue, 1, 0, StoryLevel::Lv1},
      {B::tutorial, 1, 0, StoryLevel::Lv1},    {B::Lv02_30, 2, 30, StoryLevel::Lv2},
      {B::Lv05_60, 5, 60, StoryLevel::Lv5},    {B::Lv06B_30, 6, 30, StoryLevel::Lv6},
      {B::Lv07B_0, 7, 0, StoryLevel::Lv7},     {B::Lv07Ab_30, 7, 30, StoryLevel::Lv7},
      {B::Lv07Bb_60, 7, 60, StoryLevel::Lv7},  {B::End2, 0, 0, StoryLevel::Clear},
      {B::Special02, 0, 0, StoryLevel::Clear}, {B::TutorialExpTank, 0, 0, StoryLevel::Clear},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(story_rules::LevelNumber(r.branch), r.level) << eng::EnumName(r.branch);
    EXPECT_EQ(story_rules::Percent(r.branch), r.percent) << eng::EnumName(r.branch);
    // Takes the level expected by the row, not the one just computed, so a wrong LevelNumber does
    // not also fail this check.
    EXPECT_EQ(story_rules::LevelOf(r.level), r.storyLevel) << eng::EnumName(r.branch);
  }
  // Level 0 means Clear, but a number past the last level, 7, gives None.
  EXPECT_EQ(story_rules::LevelOf(8), StoryLevel::None);
}

TEST(StoryRulesTest, EveryBranchBeginsInItsFileAndChapter) {
  struct Row {
    B branch;
    const char* file;
    int chapter;
  };
  // The chapter cannot be worked out from the percentage: the 60% branch is chapter 5 in Lv03, 2
  // in Lv06b and 6 in Lv07b. None and a number cast to the enum both give chapter -1.
  const Row rows[] = {
      {B::Prologue, "Prologue", 0},
      {B::Lv02_30, "Lv02", 1},
      {B::Lv03_30, "Lv03", 4},
      {B::Lv03_60, "Lv03", 5},
      {B::Lv05_60, "Lv05", 5},
      {B::Lv06B_60, "Lv06b", 2},
      {B::Lv07Ab_0, "Lv07a", 4},
      {B::Lv07Bb_60, "Lv07b", 6},
      {B::End4, "End4", 0},
      {B::Special02, "Special02", 0},
      {B::TutorialExpTank, "tutorial", 1},
      {B::None, "", -1},
      {static_cast<B>(42), "", -1},
  };
  for (const auto& r : rows) {
    const StoryPravikInfo info = StoryInfo::GetStoryBranchInfo(r.branch);
    EXPECT_EQ(info.branchName, r.file) << static_cast<int>(r.branch);
    EXPECT_EQ(info.chapter, r.chapter) << static_cast<int>(r.branch);
  }
}

}  // namespace
