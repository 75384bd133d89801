#include <gtest/gtest.h>

#include "story/progress/story_manager.h"
#include "tests/story/story_game.h"

namespace {

using B = StoryBranch;

TEST(StoryPlayerTest, Lv01PlaysByTapsAndSavesItsEnd) {
  StoryGame g;
  ASSERT_TRUE(g.Open(B::Lv01));
  EXPECT_TRUE(StoryScreen::IsExist());
  EXPECT_EQ(StoryManager::GetInterruptionStoryBranch(), B::Lv01);
  const int taps = g.ReadToTheEnd(1);
  EXPECT_GT(taps, 10);
  EXPECT_FALSE(StoryScreen::IsExist());
  EXPECT_EQ(g.finished, 1);
  EXPECT_EQ(g.beforeFadeFinished, 1);
  EXPECT_TRUE(StoryManager::IsUnlockStory(B::Lv01));
  EXPECT_EQ(StoryManager::GetHomeStoryBranch(), B::Lv01);
  EXPECT_EQ(StoryManager::GetInterruptionStoryBranch(), B::None);
  EXPECT_EQ(StoryScreen::NowPlaying(), B::None);
}

}  // namespace
