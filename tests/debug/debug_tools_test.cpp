// The debug tools as a developer uses them: by taps on the column, its dialogs and the launcher,
// in a development build; and their absence in a release build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "backend/gifts/gift_manager.h"
#include "debug/debug_date_change.h"
#include "debug/debug_event_start.h"
#include "debug/debug_pravik_json_update.h"
#include "debug_game.h"
#include "engine/scene/scene_graph.h"
#include "framework/common/common.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "storage/save/save_manager.h"
#include "story/player/story_screen.h"

namespace {

// Looked up on each call and not kept, because a restart in the middle of a test can replace the
// engine that holds them.
eng::Preferences& Prefs() {
  return *eng::Engine::Current().platform().preferences;
}

// Counts the direct children of the canvas. Without a canvas it gives -1, so a lost canvas cannot
// pass for one with no dialogs.
int DialogsOnCanvas() {
  auto* canvas = Common::GetActiveSceneCanvas("DialogCanvas");
  return canvas ? static_cast<int>(canvas->object().children().size()) : -1;
}

}  // namespace

TEST(DebugRelease, NoDebugControlExistsOrActsInAReleaseBuild) {
  // The stage includes the debug tools template and Boot registers the debug components for both
  // kinds of build, so whatever is missing here is missing because of the release settings and not
  // because of a different scene.
  DebugGame g(false);
  EXPECT_FALSE(g.game.Find("DebugButtons._btnOpen", true));
  EXPECT_FALSE(g.game.Find("DebugEventStart._btnDebugScenarioReload", true));
  EXPECT_FALSE(g.Shows("DEBUG"));
  // Dialogs 2 and 4 reached some other way stay plain dialogs without their debug parts.
  auto* date = DialogManager::Instance().CreateDialog(Dialog::Name::DebugDateChange);
  auto* pravik = DialogManager::Instance().CreateDialog(Dialog::Name::DebugPravikJsonUpdate);
  ASSERT_TRUE(date && pravik);
  g.game.Step(0.3);
  // The date tool is looked for among the dialog's children, inactive ones included, the scenario
  // tool on the dialog object itself.
  EXPECT_FALSE(date->object().GetComponentInChildren<DebugDateChange>(true));
  EXPECT_FALSE(pravik->GetComponent<DebugPravikJsonUpdate>());
  EXPECT_FALSE(g.game.Find("DebugDateChange._btnSwitch", true));
}

// The column has three states: as it stands at start-up, opened and folded. "日時変更" is shown,
// shown, then gone, while "全データ消去" is hidden, shown, then hidden again.
TEST(DebugColumn, TheToggleFoldsTheColumnAwayAndTheWipingButtonsWaitForIt) {
  DebugGame g(true);
  EXPECT_EQ(g.TextOf("DebugButtons._btnOpen"), "");  // its label is a child
  EXPECT_TRUE(g.Shows("DEBUG"));
  EXPECT_FALSE(g.Shows("全データ消去"));
  EXPECT_FALSE(g.Shows("プレイデータ消去"));
  EXPECT_TRUE(g.Shows("日時変更"));
  g.TapLabel("DEBUG");
  g.game.Step(0.1);
  for (auto* label : {"Close", "全データ消去", "プレイデータ消去", "ダイアログ一覧", "データ引継ぎ",
                      "ユーザーデータ", "シナリオ更新", "日時変更", "プレゼント", "お知らせ"})
    EXPECT_TRUE(g.Shows(label)) << label;
  // This label stays away even with the whole column open.
  EXPECT_FALSE(g.Shows("キャッシュ表"));
  g.TapLabel("Close");
  g.game.Step(0.1);
  // Folded: the toggle and the gift button stay, everything else is gone, also what showed at
  // start-up.
  EXPECT_TRUE(g.Shows("DEBUG"));
  EXPECT_TRUE(g.Shows("プレゼント"));
  for (auto* label : {"全データ消去", "日時変更", "シナリオ更新", "お知らせ", "ダイアログ一覧"})
    EXPECT_FALSE(g.Shows(label)) << label;
}

TEST(DebugColumn, TheTutorialSwitchFlipsTheFlagAndItsLabel) {
  DebugGame g(true);
  EXPECT_TRUE(g.Shows("チュートリアルなう"));
  // The button is found by its current label, so after the tap the old text no longer leads to it.
  g.TapLabel("チュートリアルなう");
  g.game.Step(0.1);
  EXPECT_TRUE(g.Shows("チュートリアル終了"));
  // The label alone could change without effect, so the flag is asked as well.
  EXPECT_TRUE(PlayerManager::IsTutorialFinish());
}

TEST(DebugColumn, BothResetsWipeTheSavesAndOnlyTheFullOneThePreferences) {
  for (bool full : {true, false}) {
    SCOPED_TRACE(full ? "full" : "play data");
    // Each pass gets a game of its own, so the second reset does not find what the first one left.
    DebugGame g(true);
    Prefs().Set(ZarnManager::CLIENT_USER_KEY, "stored-key");
    // The key and the save are both written out before the reset; otherwise they could be missing
    // after the restart without any wipe.
    Prefs().Flush();
    SaveManager::Instance().SetInt(SaveKey::SaveFileName::story, "Exp", 120);
    SaveManager::Instance().SaveAll(false);
    g.OpenTool(full ? "全データ消去" : "プレイデータ消去", 0.3);
    EXPECT_EQ(g.game.engine().scenes().active().name(), "ZarnTitleScene");
    // Restarting makes the checks read what was stored and not what the wiped game still held in
    // memory.
    g.game.Restart();
    auto& save = SaveManager::Instance();
    // The default of -1 means that the entry is gone; a stored 120 or 0 would show as itself.
    EXPECT_EQ(save.GetInt(SaveKey::SaveFileName::story, "Exp", -1), -1);
    // The default here is 0, so the 1 has to be a value in the save.
    EXPECT_EQ(save.GetInt(SaveKey::SaveFileName::player, "test", 0), 1);
    EXPECT_EQ(Prefs().Has(ZarnManager::CLIENT_USER_KEY), !full);
  }
}

TEST(DebugDateChangeDialog, TheDebugClockTakesTheEditedTimeAndTheGameFollowsIt) {
  DebugGame g(true);
  g.StartServer();
  g.TapLabel("日時変更");
  g.game.Step(0.4);
  EXPECT_EQ(g.TextOf("DebugDateChange._txtState"), "サーバー時間");
  EXPECT_EQ(g.TextOf("DebugDateChange._txtYear"), "2025年");
  // The dialog opens at 03:00 on the 1st, nine hours before the 12:00:00 that Boot applies. Two
  // days on, one hour back and one minute on make the 3rd, 02:01.
  for (int i = 0; i < 2; ++i) g.game.Tap("DebugDateChange._btnDayAddtion");
  g.game.Tap("DebugDateChange._btnHourSubtraction").Tap("DebugDateChange._btnMinuteAddtion");
  EXPECT_EQ(g.TextOf("DebugDateChange._txtDay"), "03日");
  EXPECT_EQ(g.TextOf("DebugDateChange._txtHour"), "02時");
  EXPECT_EQ(g.TextOf("DebugDateChange._txtMinute"), "01分");
  // Switching on stores the edited time at once; the game clock runs on from it.
  g.game.Tap("DebugDateChange._btnSwitch").Step(0.5);
  EXPECT_EQ(g.TextOf("DebugDateChange._txtState"), "デバッグ時間");
  EXPECT_TRUE(DateTimeServer::IsDebugDateChange());
  // The first 16 characters end at the minute. The clock is running, so the seconds are left out.
  EXPECT_EQ(DateTimeServer::GetNowTimeStr().substr(0, 16), "2025-04-03 02:01");
  // An edit made while the debug clock is on is taken over by the OK button: 02:01 becomes 02:02.
  g.game.Tap("DebugDateChange._btnMinuteAddtion").Tap("DebugDateChange._btnOk").Step(0.1);
  EXPECT_EQ(DateTimeServer::GetNowTimeStr().substr(0, 16), "2025-04-03 02:02");
  // Off: the server time again, and the debug time is left as it was.
  const std::string debugTime = *Prefs().Get("debugDateChangeDateTime");
  g.game.Tap("DebugDateChange._btnSwitch").Step(0.5);
  EXPECT_EQ(g.TextOf("DebugDateChange._txtState"), "サーバー時間");
  // Only the date is compared, and only as not being the debug one, so the test does not depend on
  // the exact server time.
  EXPECT_NE(DateTimeServer::GetNowTimeStr().substr(0, 10), "2025-04-03");
  EXPECT_EQ(*Prefs().Get("debugDateChangeDateTime"), debugTime);
  // OK with the debug clock off must not bring the debug time back.
  g.game.Tap("DebugDateChange._btnOk").Step(0.5);
  EXPECT_NE(DateTimeServer::GetNowTimeStr().substr(0, 10), "2025-04-03");
}

TEST(DebugUserData, AnAddButtonPutsATestGiftIntoTheGiftBox) {
  DebugGame g(true);
  g.OpenTool("ユーザーデータ");
  const std::string info = g.TextOf("ZarnUserDataDialog._txtUserInfo");
  // No user has registered in this game, so the line ends right after the colon. The search from
  // position 0 accepts the text at the very start only.
  EXPECT_EQ(info.rfind("ユーザーID: \n", 0), 0u) << info;
  EXPECT_NE(info.find(" : なし\n"), std::string::npos) << "no save file written yet";
  EXPECT_NE(info.find("ゲーム内アイテム\n"), std::string::npos);
  // Two taps in the same second give two gifts.
  auto dia = ZarnManager::Instance().GetItem(Zarn::Item::Dia).Name;
  // The label comes from the item table, so the test follows the table if the item is renamed.
  g.TapLabel(dia);
  g.TapLabel(dia);
  auto gifts = GiftManager::Instance().GetLocalGifts();
  ASSERT_EQ(gifts.Count(), 2u);
  // No frame is stepped between the taps, so a key made from the time alone would be the same for
  // both gifts.
  EXPECT_NE(gifts[0]["primaryKey"].ToString(), gifts[1]["primaryKey"].ToString());
  EXPECT_EQ(gifts[0]["count"].ToInt(), 3);
  EXPECT_EQ(gifts[0]["title"].ToString(), "テスト用");
  g.game.Tap("ZarnUserDataDialog._btnClose").Step(0.1);
  EXPECT_FALSE(g.game.Find("ZarnUserDataDialog._txtUserInfo"));
  // Written on close, and shown in the gift box.
  g.game.Restart();
  EXPECT_EQ(GiftManager::Instance().GetLocalGifts().Count(), 2u);
}

TEST(DebugDialogList, EveryDefinitionHasARowAndARowOpensItsDialog) {
  DebugGame g(true);
  g.OpenTool("ダイアログ一覧");
  const auto& infos = DialogManager::Instance().DialogInfos();
  // The ids have gaps: the rows run to the highest id with a definition, so that every
  // definition has one.
  int last = 0;
  // Takes the highest id and not the number of definitions: with ids 1, 2 and 4 defined, last is 4
  // although there are three.
  for (auto& [value, name] : eng::EnumEntries<Dialog::Name>())
    if (infos.Has(name)) last = std::max(last, static_cast<int>(value));
  // Guards the test's own premise: without a gap, the loop further down would find no undefined id
  // and check nothing.
  ASSERT_GT(last, static_cast<int>(infos.Count())) << "no gap in the ids any more";
  std::set<std::string> remarks;
  int rows = 0;
  for (auto& o : g.game.Look(true)) {
    if (o.name == "_prefabListButton(Clone)") ++rows;
    if (o.name == "Remark" && o.text) remarks.insert(*o.text);
  }
  // One row for each number from 1 to last, whether it has a definition or not.
  EXPECT_EQ(rows, last);
  for (auto& name : infos.Keys()) EXPECT_TRUE(remarks.count(name)) << name;
  EXPECT_TRUE(g.Shows("13"));
  EXPECT_TRUE(g.Shows("DateChange"));
  // The list is a dialog on the same canvas and is counted here, which is why closing it at the
  // end gives before - 1.
  const int before = DialogsOnCanvas();
  g.TapLabel("DateChange");
  g.game.Step(0.4);
  // Stops here if nothing opened, since the next tap on a close button relies on the new dialog
  // being there.
  ASSERT_EQ(DialogsOnCanvas(), before + 1);
  // Opened without its usual opener, it still closes, and so does the list after it.
  g.game.Tap("DialogManager._btnClose").Step(0.5);
  EXPECT_EQ(DialogsOnCanvas(), before);
  // A number without a definition opens nothing.
  for (int id = 1; id <= last; ++id) {
    // A gap can be a number with no enum name or a name with no definition; the label is the name
    // where there is one. Only the first gap is tried, then the loop ends.
    auto name = Common::ConvertEnumToName<Dialog::Name>(id);
    if (name && infos.Has(*name)) continue;
    const std::string label = name ? *name : std::to_string(id);
    // Scrolls 300 at a time until the row can be tapped, at most 12 times; if it never comes into
    // reach, TapLabel reports the failure.
    for (int i = 0; i < 12 && !g.LabelTap(label); ++i)
      g.game.Drag({280, 900}, {280, 600}).Step(0.3);
    g.TapLabel(label);
    g.game.Step(0.4);
    EXPECT_EQ(DialogsOnCanvas(), before) << id;
    break;
  }
  // The last row is reached by scrolling, and opens the dialog of the highest id.
  for (int i = 0; i < 6; ++i) g.game.Drag({280, 1000}, {280, 300}).Step(0.3);
  // This id has an enum name, as it was taken from the entries, yet its row is found by the
  // number.
  g.TapLabel(std::to_string(last));
  g.game.Step(0.4);
  EXPECT_EQ(DialogsOnCanvas(), before + 1);
  g.game.Tap("DialogManager._btnClose").Step(0.5);
  g.game.Tap("ZarnDialogListDialog._btnClose").Step(0.1);
  EXPECT_EQ(DialogsOnCanvas(), before - 1);
}

TEST(DebugLauncher, TheArrowsWrapAndStartPlaysTheChosenEpisode) {
  DebugGame g(true);
  EXPECT_EQ(g.TextOf("DebugEventStart._txtDebugCharacterName"), "chara00");
  // Left from the first character wraps to the last, chara40. The three taps to the right then go
  // over the end again: chara00, chara01, chara02.
  g.game.Tap("DebugEventStart._btnDebugCharacterLeft");
  EXPECT_EQ(g.TextOf("DebugEventStart._txtDebugCharacterName"), "chara40");
  g.game.Tap("DebugEventStart._btnDebugCharacterRight");
  g.game.Tap("DebugEventStart._btnDebugCharacterRight");
  g.game.Tap("DebugEventStart._btnDebugCharacterRight");
  EXPECT_EQ(g.TextOf("DebugEventStart._txtDebugCharacterName"), "chara02");
  g.game.Tap("DebugEventStart._btnDebugChapterRight");
  EXPECT_EQ(g.TextOf("DebugEventStart._txtDebugChapter"), "after");
  // Whatever its name suggests, this is the button that starts the chosen episode: a story screen
  // exists afterwards.
  g.game.Tap("DebugEventStart._btnDebugScenarioReload").Step(0.5);
  EXPECT_TRUE(StoryScreen::IsExist());
  EXPECT_EQ(StoryScreen::NowPlaying(), StoryBranch::tutorial);
}

TEST(DebugPravikUpdate, TheCentreButtonDownloadsTheExportArchiveIntoTheCache) {
  // Checked first so that an archive missing from the content folder is not mistaken for a failed
  // download.
  ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(VELMORA_RESOURCES_DIR) /
                                      "ServerContent" / "AppJSON.zip"));
  DebugGame g(true);
  // Comes before the dialog is used, because it points the cache manager at the local server.
  g.StartServer();
  g.TapLabel("シナリオ更新");
  g.game.Step(0.4);
  EXPECT_TRUE(g.Shows("ダウンロード"));
  g.TapLabel("ダウンロード");
  g.game.Step(0.5);
  EXPECT_TRUE(g.Shows("ダウンロード完了"));
  // The download counts only once the archive is unpacked: a single file from inside it stands for
  // the rest.
  const auto cached =
      std::filesystem::path(CacheFileManager::GetCacheFilePath()) / "AppJSON" / "conf_bgm.json";
  EXPECT_TRUE(std::filesystem::exists(cached));
  g.game.Tap("DialogManager._btnClose").Step(0.5);
  // Exactly 0 also proves that the canvas is still there, as a missing one would give -1.
  EXPECT_EQ(DialogsOnCanvas(), 0);
}

TEST(DebugCollection, EachStateButtonCyclesThroughItsLooksAndComesBackToTheStoredOnes) {
  for (bool debug : {true, false}) {
    DebugGame g(debug);
    auto* canvas = Common::GetActiveSceneCanvas("UICanvas");
    // The stage does not hold this prefab, so it is placed by hand. A release build gets it too,
    // but its buttons must not appear.
    eng::Templates::Instantiate("Prefabs/Debugs/CollectionDebugs", &canvas->object());
    g.game.Step(0.1);
    if (!debug) {
      EXPECT_FALSE(g.game.Find("CollectionDebugs._btnDebugMiniChara", true));
      continue;
    }
    const char* mini = "CollectionDebugs._btnDebugMiniChara";
    const char* special = "CollectionDebugs._btnDebugSpecial";
    const char* still = "CollectionDebugs._btnDebugStill";
    // Four taps make the full round, the last one returning to the stored look. The special button
    // below has no "New" and is round after three.
    for (const char* look : {"ロック", "New", "解放", "データ通り"}) {
      g.game.Tap(mini).Step(0.1);
      EXPECT_EQ(g.LabelOf(mini), look);
    }
    for (const char* look : {"ロック", "解放", "データ通り"}) {
      g.game.Tap(special).Step(0.1);
      EXPECT_EQ(g.LabelOf(special), look);
    }
    // Showing the album again puts every label back.
    g.game.Tap(still).Tap(still).Tap(mini).Step(0.1);
    // Two taps from the stored look go over "ロック" to "New", so this button and the mini
    // character's are both off it before the album is hidden.
    EXPECT_EQ(g.LabelOf(still), "New");
    auto* area = canvas->object().Find("CollectionDebugs(Clone)");
    ASSERT_TRUE(area);
    // Hidden and shown again with no frame between, so the labels have to be put back by the
    // switch itself and not by time passing while hidden.
    area->SetActive(false);
    area->SetActive(true);
    g.game.Step(0.1);
    for (const char* button : {mini, still, special}) EXPECT_EQ(g.LabelOf(button), "データ通り");
  }
}
