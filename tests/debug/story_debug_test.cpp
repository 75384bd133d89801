// The story debug tools as a developer uses them: the panel over a story player (branches, cell
// steps, loop, reload, automatic advance) and the story tab's state button and ending trial.
#include <gtest/gtest.h>

#include <string>

#include "debug_game.h"
#include "framework/common/common.h"
#include "story/ending/end_result_screen.h"
#include "story/episodes/story_ep_button.h"
#include "story/player/story_screen.h"
#include "story/scenario/pravik_manager.h"

namespace {

// Null when no player is in the scene. Each call looks the player up afresh, so a test that
// reloads the story should ask again rather than keep an earlier pointer.
StoryScreen* Player() {
  eng::Object* o = eng::SceneManager::FindWithTag("StoryScreen");
  return o ? o->GetComponent<StoryScreen>() : nullptr;
}

// Cuts the panel's text from the "ID：" marker to its end, so comparing with "ID：3番目" works only
// while the cell number closes the text. Without the marker the whole text comes back, which makes
// a failed comparison readable.
std::string CellLabel(DebugGame& g) {
  const std::string info = g.TextOf("StoryScreenDebug._txtDebugLogInfo");
  const auto at = info.find("ID：");
  return at == std::string::npos ? info : info.substr(at);
}

// Starts Lv01 from the launcher, as a first play, and waits for its first line.
void LaunchLv01(DebugGame& g) {
  // One tap is what brings the launcher to Lv01, so this counts on its starting selection: call it
  // on a new DebugGame.
  g.game.Tap("DebugEventStart._btnDebugCharacterRight");
  g.game.Tap("DebugEventStart._btnDebugScenarioReload").Step(2);
  ASSERT_TRUE(g.game.Find("StoryScreenDebug._btnDebugSwitch")) << "no panel on the player";
}

// Taps the story on until the label shows cell `index` (each line takes a tap to finish typing).
void ReadTo(DebugGame& g, int index) {
  // The number is zero-based, like the index into the story's JSON cells.
  const std::string want = "ID：" + std::to_string(index) + "番目";
  // The label is checked before each tap, so a cell already showing costs none. Taps only lead
  // forward: an index behind the current cell uses up all 40 and fails below.
  for (int i = 0; i < 40 && CellLabel(g) != want; ++i)
    g.game.Tap("StoryScreen._btnStoryProgress").Step(0.4);
  // A failing ASSERT returns from this helper only; the calling test carries on from whatever cell
  // is showing.
  ASSERT_EQ(CellLabel(g), want);
}

}  // namespace

TEST(DebugStoryPanel, StepsBackPastAutomaticCellsOnToTheLastAndLoopsTheChapter) {
  DebugGame g(true);
  // Cells 3 and 4 of the first episode advance by themselves.
  auto& cells = const_cast<eng::JsonValue&>(PravikManager::Instance().GetStoryJson()["Lv01"][0]);
  const int count = static_cast<int>(cells.Count());
  // The edit goes through const_cast into the manager's own story data, and comes before the
  // launch so that the chapter is played with it.
  const_cast<eng::JsonValue&>(cells[3]).Set("auto", true);
  const_cast<eng::JsonValue&>(cells[4]).Set("auto", true);
  LaunchLv01(g);
  EXPECT_NE(g.TextOf("StoryScreenDebug._txtDebugLogInfo").find("シナリオ名：Lv01\nチャプター：0"),
            std::string::npos);
  ReadTo(g, 5);
  // One step back from 5 lands on 2, not 4: cells 4 and 3 run on by themselves, so stopping on
  // either would only carry the reader forward again.
  g.game.Tap("StoryScreenDebug._btnDebugSkipBeforeWord").Step(0.2);
  EXPECT_EQ(CellLabel(g), "ID：2番目");
  // Checks the player's own cell as well as the panel's label, since a label alone could change
  // without the story moving.
  EXPECT_EQ(Player()->Cell()["text"].ToString(), cells[2]["text"].ToString());
  // From the first cell there is nowhere further back.
  for (int i = 0; i < 3; ++i) g.game.Tap("StoryScreenDebug._btnDebugSkipBeforeWord").Step(0.2);
  // Going from 2 to 0 takes at most two steps, so at least the last of the three taps was made on
  // the first cell.
  EXPECT_EQ(CellLabel(g), "ID：0番目");

  g.game.Tap("StoryScreenDebug._btnDebugSkipLastWord").Step(0.2);
  EXPECT_EQ(CellLabel(g), "ID：" + std::to_string(count - 1) + "番目");
  // Looping, the end of the chapter starts it again instead of closing the player.
  g.game.Tap("StoryScreenDebug._toggleDebugIsLoop").Step(0.1);
  // A tap may only finish the typing, hence up to four. The loop stops as soon as cell 0 shows, or
  // a spare tap would read past it.
  for (int i = 0; i < 4 && CellLabel(g) != "ID：0番目"; ++i)
    g.game.Tap("StoryScreen._btnStoryProgress").Step(0.6);
  EXPECT_EQ(CellLabel(g), "ID：0番目");
  EXPECT_TRUE(StoryScreen::IsExist());
  // Not looping, it ends and the player goes.
  g.game.Tap("StoryScreenDebug._toggleDebugIsLoop").Step(0.1);
  // The loop left the story at its start, so it has to jump to the last cell again before the end
  // can be tried with looping off.
  g.game.Tap("StoryScreenDebug._btnDebugSkipLastWord").Step(0.2);
  for (int i = 0; i < 4 && StoryScreen::IsExist(); ++i)
    g.game.Tap("StoryScreen._btnStoryProgress").Step(1.5);
  EXPECT_FALSE(StoryScreen::IsExist());
}

TEST(DebugStoryPanel, AChapterLoopedAfterAFadeToBlackStartsOverInSight) {
  DebugGame g(true);
  // The chapter's last cell fades the screen to black and runs on by itself.
  auto& cells = const_cast<eng::JsonValue&>(PravikManager::Instance().GetStoryJson()["Lv01"][0]);
  auto& last = const_cast<eng::JsonValue&>(cells[cells.Count() - 1]);
  last.Set("auto", true);
  last.Set("effect_id", 1);
  last.Set("effect_duration", 0.5);
  LaunchLv01(g);
  g.game.Tap("StoryScreenDebug._toggleDebugIsLoop").Step(0.1);
  g.game.Tap("StoryScreenDebug._btnDebugSkipLastWord").Step(0.1);
  // Three seconds leave room for the 0.5 s fade and for the chapter to start over.
  g.game.Tap("StoryScreen._btnStoryProgress").Step(3);
  ASSERT_TRUE(StoryScreen::IsExist());
  // Progress may be 0 or 1, as the first cell can already have run on by the time it is read.
  EXPECT_LE(Player()->Playback().progress(), 1) << CellLabel(g);
  auto wall = g.game.Find("StoryScreen._spriteEffectWall");
  ASSERT_TRUE(wall && wall->alpha);
  // A wall still opaque from the fade would hide the restarted chapter although its cells were
  // playing.
  EXPECT_EQ(*wall->alpha, 0.f);
}

TEST(DebugStoryPanel, TheArrowsWrapAndReloadPlaysTheChosenBranchFromItsStart) {
  DebugGame g(true);
  LaunchLv01(g);
  // Moves off the start first; otherwise the low progress checked after the reload would prove
  // nothing.
  ReadTo(g, 3);
  const char* name = "StoryScreenDebug._txtDebugCharacterName";
  EXPECT_EQ(g.TextOf(name), "Lv01");
  struct Step {
    const char* arrow;
    const char* shows;
  };
  // Each row starts from the name the row before it left showing, so their order matters. The last
  // one must end on tutorial, the branch the reload below is expected to play.
  for (Step s : {Step{"Left", "Special02"}, Step{"Right", "Lv01"}, Step{"Right", "tutorial"},
                 Step{"Right", "Lv02_0"}, Step{"Left", "Special02"}, Step{"Right", "Lv01"},
                 Step{"Right", "tutorial"}}) {
    g.game.Tap(std::string("StoryScreenDebug._btnDebugCharacter") + s.arrow);
    EXPECT_EQ(g.TextOf(name), s.shows) << s.arrow;
  }
  g.game.Tap("StoryScreenDebug._btnDebugScenarioReload").Step(0.3);
  StoryScreen* player = Player();
  ASSERT_TRUE(player);
  EXPECT_EQ(player->Branch(), StoryBranch::tutorial);
  EXPECT_FALSE(player->Playback().isReplay());
  EXPECT_EQ(StoryScreen::NowPlaying(), StoryBranch::tutorial);
  // Finding the marker at position 0 shows that CellLabel really cut the text there and did not
  // fall back to the whole of it.
  EXPECT_EQ(CellLabel(g).rfind("ID：", 0), 0u);
  EXPECT_LE(player->Playback().progress(), 1) << "cell 0, or the one after it when 0 runs on";
  EXPECT_NE(g.TextOf("StoryScreenDebug._txtDebugLogInfo").find("シナリオ名：tutorial"),
            std::string::npos);
}

TEST(DebugStoryPanel, AutoAdvanceReadsOnUntilSwitchedOffAndTheSwitchHidesThePanel) {
  DebugGame g(true);
  LaunchLv01(g);
  g.game.Tap("StoryScreenDebug._toggleDebugIsAuto").Step(6);
  const std::string reached = CellLabel(g);
  EXPECT_NE(reached, "ID：0番目");
  // The label is read a second after switching off, so a change of cell already under way is not
  // taken for a further advance in the five seconds that follow.
  g.game.Tap("StoryScreenDebug._toggleDebugIsAuto").Step(1);
  const std::string stopped = CellLabel(g);
  g.game.Step(5);
  EXPECT_EQ(CellLabel(g), stopped);
  // Hidden, the panel's controls give way to the story's own taps.
  g.game.Tap("StoryScreenDebug._btnDebugSwitch").Step(0.1);
  // The hidden control must still be found, as its tap state is read straight from the result. The
  // switch itself has to stay tappable, or the panel could not be brought back.
  EXPECT_FALSE(g.game.Find("StoryScreenDebug._btnDebugSkipLastWord")->tap);
  EXPECT_TRUE(g.game.Find("StoryScreenDebug._btnDebugSwitch")->tap);
  g.game.Tap("StoryScreenDebug._btnDebugSwitch").Step(0.1);
  EXPECT_TRUE(g.game.Find("StoryScreenDebug._btnDebugSkipLastWord")->tap);
}

TEST(DebugStoryTab, TheStateButtonShowsTheRowsLockedOpenAndAsSavedAndTheTrialOpensAnEnding) {
  DebugGame g(true);
  auto* root = Common::GetActiveSceneCanvas("RootCanvas");
  eng::Object* tab = eng::Templates::Instantiate("Prefabs/Screen/Story", &root->object());
  ASSERT_TRUE(tab);
  eng::Templates::Instantiate("Prefabs/Debugs/StoryListDebug", tab);
  g.game.Step(0.1);
  // A missing row, a row without a button and a locked row all read as false, so only a true
  // answer proves that the row is there.
  auto rowOpen = [tab](const char* row) {
    eng::Object* o = tab->FindDeep(row);
    auto* b = o ? o->GetComponentInChildren<eng::ui::Button>(true) : nullptr;
    return b && b->interactable();
  };
  const char* label = "StoryListDebug._txtDebugState";
  EXPECT_EQ(g.TextOf(label), "状態：データ通り");
  const bool savedEnd1 = rowOpen("Ep_End1");
  EXPECT_FALSE(savedEnd1) << "a new game has no ending";
  struct Look {
    const char* label;
    bool end1Open;
  };
  // Three taps go once round the states and end on the saved one, where End1 must look as it did
  // before the first tap.
  for (Look l : {Look{"状態：全ロック", false}, Look{"状態：全解放", true},
                 Look{"状態：データ通り", savedEnd1}}) {
    g.game.Tap("StoryListDebug._btnDebugStateChange").Step(0.1);
    EXPECT_EQ(g.TextOf(label), l.label);
    EXPECT_EQ(rowOpen("Ep_End1"), l.end1Open) << l.label;
    EXPECT_TRUE(rowOpen("Ep_Prologue")) << "the prologue stays open: " << l.label;
  }

  // The trial's start button can be found only between the taps that open and close the trial's
  // controls.
  EXPECT_FALSE(g.game.Find("StoryListDebug._btnDebugEndResultStart"));
  g.game.Tap("StoryListDebug._btnDebugSwitchEndResult").Step(0.1);
  g.game.Tap("StoryListDebug._dropdownEnding").Step(0.1);
  g.TapLabel("End3");
  g.game.Tap("StoryListDebug._btnDebugEndResultStart").Step(0.5);
  auto* canvas = Common::GetActiveSceneCanvas("DialogCanvas");
  auto* ending = canvas->object().GetComponentInChildren<EndResultScreen>();
  ASSERT_TRUE(ending);
  eng::Destroy(&ending->object());
  g.game.Step(0.1).Tap("StoryListDebug._btnDebugCloseEndResultStart").Step(0.1);
  EXPECT_FALSE(g.game.Find("StoryListDebug._btnDebugEndResultStart"));
}

TEST(DebugRelease, AStoryPlayerAndTheStoryTabCarryNoDebugControls) {
  DebugGame g(false);
  StoryScreen* player = StoryScreen::CreateStoryScreen();
  ASSERT_TRUE(player);
  player->Init(StoryBranch::Lv01, false, false, {}, {});
  auto* root = Common::GetActiveSceneCanvas("RootCanvas");
  eng::Object* tab = eng::Templates::Instantiate("Prefabs/Screen/Story", &root->object());
  // The debug list is asked for here too, so its missing button shows that a release game drops
  // the controls even when the prefab is instantiated.
  eng::Templates::Instantiate("Prefabs/Debugs/StoryListDebug", tab);
  g.game.Step(3);
  EXPECT_FALSE(g.game.Find("StoryScreenDebug._btnDebugSwitch", true));
  EXPECT_FALSE(g.game.Find("StoryListDebug._btnDebugStateChange", true));
  // Shows that the player is up and that Find works, without which the two absences above would
  // mean little.
  EXPECT_TRUE(g.game.Find("StoryScreen._btnStoryProgress"));
}
