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

namespace {

TEST(StoryPlayerTest, AReplayGreysAnswersNeverChosenAndExplainsWhy) {
  StoryGame g;
  StoryManager::SaveIsAlreadyChoice(B::Lv03_0, 1, true);
  ASSERT_TRUE(g.Open(B::Lv03_0, true));
  g.game.Step(6);
  for (int i = 0; i < 80 && !StoryGame::Answer(0); ++i) g.game.Tap(281, 500).Step(0.35);
  ChoiceButton* never = StoryGame::Answer(0);
  ChoiceButton* chosen = StoryGame::Answer(1);
  ASSERT_TRUE(never && chosen);
  g.game.Step(1);
  EXPECT_FALSE(never->GetIsButtonActive());
  EXPECT_TRUE(chosen->GetIsButtonActive());
  g.TapText(never->Message());
  g.game.Step(1);
  EXPECT_TRUE(g.game.Find("CenterInDialog"));  // the "never chosen" dialog
  EXPECT_TRUE(StoryGame::Answer(0));           // and the choice still waits
  g.game.Tap("CenterInDialog").Step(1);
  g.TapText(chosen->Message());
  g.game.Step(4);  // the chosen answer blinks, then the heart rises
  EXPECT_TRUE(StoryGame::Answer(1));
  g.game.Step(1.5);
  EXPECT_FALSE(StoryGame::Answer(1));
  EXPECT_EQ(StoryManager::GetChoiceHistory(B::Lv03_0), -1);
}

}  // namespace
