// Where the debug tools stand in the real game: over the title and the main scene in a debug
// build, and nowhere at all, in any scene, in a release build.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "test_game.h"

namespace {

// The debug tools' own components; a release build holds none of them.
const std::set<std::string> kDebugComponents = {
    "DebugOverlay",         "DebugButtons",       "DebugEventStart",      "DebugProto",
    "DebugDateChange",      "StoryScreenDebug",   "StoryListDebug",       "CollectionDebugs",
    "ZarnDialogListDialog", "ZarnUserDataDialog", "DebugPravikJsonUpdate"};

int DebugObjects(vtest::TestGame& game) {
  int n = 0;
  for (auto& o : game.Look(true))
    for (auto& c : o.components) n += kDebugComponents.count(c);
  return n;
}

void TapNamed(vtest::TestGame& game, const std::string& name) {
  for (auto& o : game.Look())
    if (o.name == name && o.tap) {
      game.Tap(o.tap->x, o.tap->y);
      return;
    }
  ADD_FAILURE() << "nothing named " << name << " to tap";
}

}  // namespace

TEST(DebugPlacement, TheToolsStandOverTheTitleAndTheMainSceneOnlyInADebugBuild) {
  for (bool debug : {true, false}) {
    SCOPED_TRACE(debug ? "debug" : "release");
    vtest::GameOptions options;
    options.debug = debug;
    vtest::TestGame game(options);
    game.Step(8);
    ASSERT_TRUE(game.Find("ZarnTitleScene._btnMainScene"));
    EXPECT_EQ(game.Find("DebugButtons._btnOpen").has_value(), debug);
    EXPECT_FALSE(game.Find("DebugEventStart._btnDebugScenarioReload", true));
    if (!debug) {
      EXPECT_EQ(DebugObjects(game), 0);
    }

    // The new player's road into the main scene: the terms, the name, and on.
    game.Tap("ZarnTitleScene._btnMainScene").Step(3);
    for (int i = 0; i < 2; ++i) {
      TapNamed(game, "CenterInDialog");
      game.Step(1.5);
    }
    game.Step(4);
    ASSERT_EQ(game.engine().scenes().active().name(), "MainScene");
    EXPECT_EQ(game.Find("DebugButtons._btnOpen", true).has_value(), debug);
    EXPECT_EQ(game.Find("DebugEventStart._btnDebugScenarioReload", true).has_value(), debug);
    EXPECT_EQ(game.Find("DebugProto._btnMovie", true).has_value(), debug);
    if (!debug) {
      EXPECT_EQ(DebugObjects(game), 0);
    }
  }
}
