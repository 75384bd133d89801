// A new player's first minutes on the whole game, by taps: the first episode can be read over
// the tutorial waiting behind it, the navigation footer stays away while the tutorial runs, the
// tutorial's call-out step brings the tap button within reach, and every balloon that the
// tutorial asks for is in sight, each with a line of its own.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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

// The title, the terms (read, then agreed), the name kept as it is offered, the prologue and the
// first episode; true when the first episode was within reach of a tap on the way.
bool PlayToTheTutorial(vtest::TestGame& game) {
  game.Step(6).Tap("ZarnTitleScene._btnMainScene").Step(3);
  game.Tap("CenterInDialog").Step(2).Tap("CenterInDialog").Step(2).Tap("CenterInDialog").Step(3);
  bool readFirstEpisode = false;
  for (int i = 0; i < 1500 && !Reachable(game, "HomeTutorial._btnStoryProgress"); ++i) {
    if (Reachable(game, "StoryScreen._btnStoryProgress")) readFirstEpisode = true;
    TapFirst(game, {"StoryScreen._btnStoryProgress", "PrologueScreen._btnStoryProgress"});
    game.Step(0.2);
  }
  return readFirstEpisode;
}

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Has(const drive::LookObject& o, std::string_view field) {
  for (const auto& f : o.fields)
    if (f == field) return true;
  return false;
}

TEST(NewPlayer, ReadsTheFirstEpisodeAndReachesTheTapButtonInTheTutorial) {
  vtest::TestGame game;
  EXPECT_TRUE(PlayToTheTutorial(game)) << "the first episode was never within reach of a tap";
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

TEST(NewPlayer, SeesEveryBalloonOfTheTutorialClearOfItsTextWindow) {
  vtest::TestGame game;
  PlayToTheTutorial(game);
  ASSERT_TRUE(Reachable(game, "HomeTutorial._btnStoryProgress"));
  // The tutorial asks for one balloon, then the call-out, then ten; the text window stays up.
  size_t most = 0;
  for (int i = 0; i < 900 && !Reachable(game, "StoryScreen._btnStoryProgress"); ++i) {
    const auto objects = game.Look();
    std::optional<eng::Rect> window;
    std::vector<std::string> lines;
    for (const auto& o : objects) {
      if (Has(o, "HomeTutorial._casvasGroupWindows") && o.alpha.value_or(0) > 0) window = o.rect;
      if (Has(o, "Balloon._txtBalloon") && o.text) lines.push_back(*o.text);
    }
    for (const auto& o : objects) {
      if (!Has(o, "Balloon._btnBalloonTap") || !o.tap || !o.rect || !window) continue;
      EXPECT_FALSE(Overlap(*o.rect, *window)) << "a balloon behind the text window: " << i;
    }
    most = std::max(most, lines.size());
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size())
        << "one line on two balloons";
    TapFirst(game, {"Balloon._btnBalloonTap", "Home._btnTap", "HomeTutorial._btnStoryProgress"});
    game.Step(0.2);
  }
  EXPECT_GE(most, 10u) << "the ten balloons of the last step never showed";
}

}  // namespace
