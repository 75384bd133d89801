/*
 * Checks how ScreenManager changes screens in a running game. Each test builds its own ShellGame,
 * which loads the main scene, and then asks for a change by a footer tab or by calling Change. The
 * change spreads over several frames, so the tests step the clock and look at both the middle and
 * the end of it. ScreenManager is reached through its Instance, so the shell has to exist before
 * any call to it.
 */
#include <gtest/gtest.h>

#include "framework/screens/screen_fade.h"
#include "screens_shell_game.h"

namespace {

// Gives -1 when there is no fade, so a missing fade can't pass for a transparent one, whose alpha
// is 0.
float FadeAlpha() {
  auto* fade = ScreenManager::Instance().Fade();
  return fade ? fade->image()->alpha() : -1;
}

}  // namespace

TEST(ScreensTest, ATabSwitchesScreensBehindTheFadeAndTapsWaitForIt) {
  ShellGame shell;
  auto& game = shell.game;
  ASSERT_TRUE(game.Find("CountingScreen._btnCount"));
  // The point is copied while Home is showing. The later tap goes to these coordinates with the
  // fade on top, not to whatever object a search by name would find then.
  const auto homeButton = *game.Find("CountingScreen._btnCount")->tap;
  EXPECT_EQ(ScreenManager::Instance().CurrentScreen(), ScreenState::Home);

  game.Tap("StubFooter._btnMyPage").Step(0.05);
  EXPECT_GT(FadeAlpha(), 0.2f);
  game.Tap(homeButton.x, homeButton.y);  // the fade takes it
  EXPECT_EQ(shell.Taps(ScreenState::Home), 0);

  game.Step(0.4);
  EXPECT_FLOAT_EQ(FadeAlpha(), 0);
  EXPECT_EQ(ScreenManager::Instance().CurrentScreen(), ScreenState::MyPage);
  EXPECT_EQ(ScreenManager::Instance().Prev(), ScreenState::Home);
  EXPECT_EQ(ScreenManager::Instance().UIChangeTimingProperty().Value(), ScreenState::MyPage);
  auto shown = game.Look();
  // Both screens carry a CountingScreen, so an object with that component under another name would
  // mean the old screen is still visible.
  for (auto& o : shown) {
    if (std::find(o.components.begin(), o.components.end(), "CountingScreen") !=
        o.components.end()) {
      EXPECT_EQ(o.name, "MyPage");
    }
  }
  game.Tap("CountingScreen._btnCount");
  EXPECT_EQ(shell.Taps(ScreenState::MyPage), 1);
  EXPECT_EQ(shell.Taps(ScreenState::Home), 0);
}

TEST(ScreensTest, AScreenOutsideTheGroupIsMadeFromItsTemplate) {
  ShellGame shell;
  auto& screens = ScreenManager::Instance();
  EXPECT_EQ(screens.GetObject(ScreenState::Quest), nullptr);
  std::string error;
  // ShellGame parses templates for five screens, and Quest is not among them, so this one must be
  // in place before Change asks for it.
  ASSERT_TRUE(eng::Templates::Parse(
      "Prefabs/Screen/Quest",
      "<Template><Object name=\"Quest\" anchorMin=\"0 0\" anchorMax=\"1 1\" size=\"0 0\">"
      "<ScreenBase _screenState=\"Quest\"/></Object></Template>",
      &error))
      << error;
  screens.Change(ScreenState::Quest);
  // The object exists as soon as Change returns, before any frame runs. Whether it is active and
  // initialized is checked only after the clock has moved.
  ASSERT_NE(screens.GetObject(ScreenState::Quest), nullptr);
  shell.game.Step(0.4);
  EXPECT_TRUE(screens.GetObject(ScreenState::Quest)->activeSelf());
  EXPECT_TRUE(screens.Get<ScreenBase>(ScreenState::Quest)->IsInitialize());
  EXPECT_FALSE(screens.GetObject(ScreenState::Home)->activeSelf());
}

TEST(ScreensTest, ADayChangeKeepsTheScreenAndItsDialogLeadsToTheTitle) {
  ShellGame shell;
  auto& game = shell.game;
  // A day later; the backend client's one-second tick notes the new day.
  DateTimeServer::ApplyZarnServerTime("2025-04-02 12:00:00");
  // Both clock calls come before the tab is tapped, so the new day is already noted when the
  // change starts.
  DateTimeServer::IncrementServerTime();
  game.Tap("StubFooter._btnMyPage").Step(0.4);
  // The old screen stays under the date-change dialog, though the tab already moved.
  EXPECT_TRUE(ScreenManager::Instance().GetObject(ScreenState::Home)->activeSelf());
  EXPECT_EQ(ScreenManager::Instance().UIChangeTimingProperty().Value(), ScreenState::MyPage);
  // Holds a copy, because the list from Look lives only as long as the loop. An object without a
  // tap point is passed over, and the last match wins.
  std::optional<drive::LookObject> ok;
  for (auto& o : game.Look())
    if (o.name.find("CenterInDialog") != std::string::npos && o.tap) ok = o;
  ASSERT_TRUE(ok) << "no date-change dialog";
  game.Tap(ok->tap->x, ok->tap->y).Step(0.3);
  EXPECT_EQ(game.driver().SceneName(), "MainScene");  // still behind the fade
  game.Step(2);
  EXPECT_EQ(game.driver().SceneName(), "ZarnTitleScene");
}
