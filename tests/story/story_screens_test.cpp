/*
 * Plays the episode list, the prologue and the ending result in a simulated game, with taps for
 * input and stepped time in place of a real clock. Saved progress is set through StoryManager
 * before a screen is shown or initialised, because the screen chooses its rows or dialogs from it.
 * The outcome is then read from the objects on show, the callbacks and the saves.
 */
#include <gtest/gtest.h>

#include "engine/scene/templates.h"
#include "story/ending/end_result_screen.h"
#include "story/episodes/story_list_screen.h"
#include "story/progress/story_manager.h"
#include "story/prologue/prologue_screen.h"
#include "story/story_hooks.h"
#include "tests/story/story_game.h"

namespace {

using B = StoryBranch;

// Takes the first root of the active scene, so a StoryGame must already have set the scene up.
eng::Object* Canvas() {
  return eng::SceneManager::Active().roots().front();
}

TEST(EpisodeListTest, LockedRowsHideTheirTitleAndAReplaySavesNothing) {
  StoryGame g;
  StoryManager::SaveUnlockStory(B::Lv03_30, true);
  StoryManager::SaveUnlockStory(B::Lv02_0, true);
  // Lv04_0 and Lv03_60 both differ from the episode replayed below, Lv02_0, so a replay that saved
  // its own progress would show in the last checks.
  StoryManager::SaveNowStoryBranch(B::Lv04_0);
  StoryManager::SaveHomeStoryBranch(B::Lv03_60);
  auto* list = eng::Templates::Instantiate<Story>("Prefabs/Screen/Story", Canvas());
  ASSERT_TRUE(list);
  list->Show();
  g.game.Step(0.5);
  auto row = [&](const char* name) { return g.game.Find(std::string("Ep_") + name); };
  // Every row has a child of the same name, so the title is matched by its parent's id. "?" marks
  // a missing label, which would otherwise pass for a hidden title.
  auto titleOf = [&](const char* name) {
    for (auto& o : g.game.Look())
      if (o.parent == row(name)->id && o.name == "_txtTitle") return o.text.value_or("");
    return std::string("?");
  };
  EXPECT_EQ(titleOf("Prologue"), "プロローグ");
  EXPECT_TRUE(row("Prologue")->tap);
  // Lv03_0 stays locked although the later Lv03_30 is open: each row goes by its own unlock.
  EXPECT_EQ(titleOf("Lv03_0"), "");
  EXPECT_EQ(row("Lv03_0")->sprite.value_or(""), "button_story_2_lock");
  EXPECT_FALSE(row("Lv03_0")->tap);
  EXPECT_EQ(titleOf("Lv03_30"), "30%");
  EXPECT_EQ(row("Lv03_30")->sprite.value_or(""), "button_story_3");

  g.game.Tap("Ep_Lv02_0");
  ASSERT_TRUE(StoryGame::Player());
  EXPECT_TRUE(StoryGame::Player()->Playback().isReplay());
  g.ReadToTheEnd(1);
  EXPECT_FALSE(StoryScreen::IsExist());
  EXPECT_EQ(StoryManager::GetNowStoryBranch(), B::Lv04_0);
  EXPECT_EQ(StoryManager::GetHomeStoryBranch(), B::Lv03_60);
  EXPECT_EQ(StoryManager::GetInterruptionStoryBranch(), B::None);
}

TEST(PrologueTest, TapsReadThePagesAndTheFirstPlayCallsBackOnce) {
  StoryGame g;
  int finished = 0;
  ASSERT_TRUE(PrologueScreen::Create(false, [&] { ++finished; }));
  g.game.Step(3);
  auto* p = eng::SceneManager::Active().roots().front()->GetComponentInChildren<PrologueScreen>();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->LineCount(), 1);
  // The picture fills the screen at its native size, as it was drawn for it.
  auto still = g.game.Find("_imgStill");
  ASSERT_TRUE(still && still->rect);
  EXPECT_NEAR(still->rect->width, 563, 2);
  EXPECT_NEAR(still->rect->height, 1218, 2);
  g.game.Tap(281, 300).Step(0.1).Tap(281, 300);  // the second tap comes too soon
  EXPECT_EQ(p->Progress(), 1);
  // By now 0.6 s have passed since the tap that counted, so this one is accepted.
  g.game.Step(0.5).Tap(281, 300).Step(0.5);
  EXPECT_EQ(p->Progress(), 2);
  EXPECT_EQ(p->LineCount(), 3);
  // Seventeen taps take the progress from 2 to 19. The 0.6 s between them keeps any from being
  // dropped as too soon.
  for (int i = 0; i < 17; ++i) g.game.Tap(281, 300).Step(0.6);
  EXPECT_EQ(p->Progress(), 19);
  EXPECT_EQ(p->StillIndex(), 6);
  // The tap after the last page starts the close. The callback is still due at 1.9 s and has run
  // once by 2.2 s.
  g.game.Tap(281, 300).Step(1.9);
  EXPECT_EQ(finished, 0);  // the close takes 2 s
  g.game.Step(0.3);
  EXPECT_EQ(finished, 1);
}

// The game is a member, so it is built before SetUp runs and the hook set there stays in place.
// The hook adds up the amounts it is given, not the number of calls.
class EndingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StoryHooks::Get().addFeverMegaphone = [this](int n) { megaphones += n; };
  }
  // Each call creates another result screen and points `screen` at it, so checks must follow the
  // Open they belong to. The close action is set before Init starts the screen.
  void Open(B ending, bool replay = false) {
    screen = EndResultScreen::Create(Canvas());
    ASSERT_TRUE(screen);
    screen->OnCloseAction([this] { ++closed; });
    screen->Init(ending, replay);
  }
  StoryGame g;
  EndResultScreen* screen = nullptr;
  int megaphones = 0, closed = 0;
};

TEST_F(EndingTest, FirstEndingAsksForAReviewAndOffersTheShare) {
  Open(B::End2);
  EXPECT_TRUE(screen->IsQueued("Enjoy"));
  EXPECT_TRUE(screen->IsQueued("Clear"));
  // Long enough for the result to play through to its first dialog.
  g.game.Step(11);
  ASSERT_TRUE(g.game.Find("RightInDialog"));
  g.game.Tap("RightInDialog").Step(1);  // enjoying it: the review
  EXPECT_TRUE(g.game.Find("RightInDialog"));
  g.game.Tap("LeftInDialog").Step(1);  // later: the clear dialog
  ASSERT_TRUE(g.game.Find("RightInDialog"));
  g.game.Journal();
  g.game.Tap("RightInDialog").Step(1);  // share
  EXPECT_EQ(megaphones, 1);
  const auto shares = g.game.Journal("share");
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_NE(shares[0].Dump().find("かわいい主人の飼い方"), std::string::npos);
  EXPECT_TRUE(StoryManager::IsAlreadyShareEnding(B::End2));
  g.game.Step(4).Tap("EndResultScreen._btnScreen").Step(2);
  EXPECT_EQ(closed, 1);
}

TEST_F(EndingTest, LaterEndingsOnlyOfferTheShareAndReplaysNothing) {
  StoryManager::SaveIsAlreadyShowEndResultg(B::End1, true);
  StoryManager::SaveIsAlreadyShowEndResultg(B::End2, true);
  // With two endings seen, the third is neither the first nor the last, so the question about
  // enjoying the game is left out.
  Open(B::End3);
  EXPECT_FALSE(screen->IsQueued("Enjoy"));
  EXPECT_TRUE(screen->IsQueued("Clear"));
  StoryManager::SaveIsAlreadyShowEndResultg(B::End3, true);
  StoryManager::SaveIsAlreadySharedEnding(B::End4, true);
  // End4 was marked as shared above, which drops the share dialog, while being the last unseen
  // ending brings the question back.
  Open(B::End4);  // the last one not yet seen
  EXPECT_TRUE(screen->IsQueued("Enjoy"));
  EXPECT_FALSE(screen->IsQueued("Clear"));
  // End1 was never marked as shared here, so it is the replay flag that keeps the share dialog
  // away.
  Open(B::End1, true);
  EXPECT_FALSE(screen->IsQueued("Enjoy"));
  EXPECT_FALSE(screen->IsQueued("Clear"));
}

}  // namespace
