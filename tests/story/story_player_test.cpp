#include <gtest/gtest.h>

#include "framework/framework_hooks.h"
#include "framework/screens/shell_components.h"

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
  // A release player on the local server: a build without a server kind counts as a debug one,
  // where every answer stays open.
  FrameworkHooks::Get().serverKind = [] { return 3; };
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

namespace {

size_t Letters(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80 && c != '\n';
  return n;
}

// Moves on to the next line of 20 letters or more and counts what is typed of it in `seconds`.
size_t TypedIn(StoryGame& g, double seconds) {
  for (int i = 0; i < 30; ++i) {
    g.game.Step(1);  // the line on show whole, its tap wait over
    g.game.Tap("StoryScreen._btnStoryProgress").Step(seconds);
    if (Letters(StoryGame::Player()->Message()) >= 20) {
      auto shown = g.game.Find("StoryScreen._txtMessage");
      return shown && shown->text ? Letters(*shown->text) : 0;
    }
  }
  ADD_FAILURE() << "no long line";
  return 0;
}

TEST(StoryPlayerTest, TheSettingsButtonOpensTheOptionsWhoseTextSpeedTypesTheNextLines) {
  StoryGame g;
  RegisterShellComponents(g.game.engine().registry());
  ASSERT_TRUE(g.Open(B::Lv01));
  g.game.Step(6);
  const size_t before = TypedIn(g, 0.1);
  g.game.Tap("StoryScreen._btnSetting").Step(0.5);
  auto slider = g.game.Find("OptionDialog._sliderTextSpeed");
  ASSERT_TRUE(slider && slider->rect);
  const eng::Rect r = *slider->rect;
  g.game.Drag({r.x + r.width / 2, r.y + r.height / 2}, {r.x + r.width + 40, r.y + r.height / 2});
  g.game.Tap("OptionDialog._btnClose").Step(1);
  EXPECT_FALSE(g.game.Find("OptionDialog._sliderTextSpeed"));
  const size_t after = TypedIn(g, 0.1);
  EXPECT_GT(before, 2u);
  EXPECT_GE(after, before * 3 / 2) << "twice the speed types twice the letters";
}

}  // namespace
