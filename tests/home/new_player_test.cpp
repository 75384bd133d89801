// A new player's first minutes on the whole game, by taps: the first episode can be read over
// the tutorial waiting behind it, the navigation footer stays away while the tutorial runs, and
// the tutorial's call-out step brings the tap button within reach.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "test_game.h"

namespace {

bool Reachable(vtest::TestGame& game, std::string_view target) {
  auto o = game.Find(target);
  return o && o->tap;
}

// Taps the first of the targets that a tap reaches; false when none does.
bool TapFirst(vtest::TestGame& game, std::initializer_list<std::string_view> targets) {
  for (auto target : targets)
    if (Reachable(game, target)) {
      game.Tap(target);
      return true;
    }
  return false;
}

TEST(NewPlayer, ReadsTheFirstEpisodeAndReachesTheTapButtonInTheTutorial) {
  vtest::TestGame game;
  game.Step(6).Tap("ZarnTitleScene._btnMainScene").Step(3);
  // The terms (read, then agreed) and the name, kept as it is offered.
  game.Tap("CenterInDialog").Step(2).Tap("CenterInDialog").Step(2).Tap("CenterInDialog").Step(3);

  bool readFirstEpisode = false;
  for (int i = 0; i < 1500 && !Reachable(game, "HomeTutorial._btnStoryProgress"); ++i) {
    if (Reachable(game, "StoryScreen._btnStoryProgress")) readFirstEpisode = true;
    TapFirst(game, {"StoryScreen._btnStoryProgress", "PrologueScreen._btnStoryProgress"});
    game.Step(0.2);
  }
  EXPECT_TRUE(readFirstEpisode) << "the first episode was never within reach of a tap";
  ASSERT_TRUE(Reachable(game, "HomeTutorial._btnStoryProgress"));

  bool footerShown = false;
  for (int i = 0; i < 600 && !Reachable(game, "Home._btnTap"); ++i) {
    footerShown = footerShown || Reachable(game, "Footer._btnStory");
    TapFirst(game, {"Balloon._btnBalloonTap", "HomeTutorial._btnStoryProgress"});
    game.Step(0.2);
  }
  EXPECT_FALSE(footerShown) << "the navigation footer took taps during the tutorial";
  EXPECT_TRUE(Reachable(game, "Home._btnTap")) << "the call-out step never offered the button";
}

}  // namespace
