// Every episode plays to its end in the game, each of its choices answered both ways, without a
// complaint.
#include <gtest/gtest.h>

#include "storage/save/save_manager.h"
#include "story/progress/story_manager.h"
#include "tests/story/story_game.h"

namespace {

using B = StoryBranch;

class EveryBranchPlays : public ::testing::TestWithParam<int> {};

TEST_P(EveryBranchPlays, ToItsEndBothWays) {
  const B branch = ToBranch(GetParam());
  StoryGame g;
  // Lines appear at once, so the walk spends its time on the story and not on the typing.
  SaveManager::Instance().SetFloat(SaveKey::SaveFileName::common, "TextSpeedMagnification", 50);
  for (int answer : {1, 0}) {
    SCOPED_TRACE(std::string(eng::EnumName(branch)) + " answering " + std::to_string(answer));
    StoryManager::SaveChoiceHistory(branch, -1);
    g.finished = 0;
    ASSERT_TRUE(g.Open(branch));
    g.ReadToTheEnd(answer);
    EXPECT_FALSE(StoryScreen::IsExist());
    EXPECT_EQ(g.finished, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Story, EveryBranchPlays,
                         ::testing::Range(ToInt(B::Prologue), kStoryBranchCount),
                         [](const auto& info) {
                           return std::string(eng::EnumName(ToBranch(info.param)));
                         });

}  // namespace
