// ヨリン's room, the footer and My page played by taps: the tank collected after a night away,
// plainly and doubled by a video, the footer taking the player between screens, My page's name
// change and menu, and the debug panel.
#include "framework/screens/screen_fade.h"
#include "home/room/room_hooks.h"
#include "home_game.h"
#include "storage/clock/date_time.h"
#include "storage/save/save_manager.h"

namespace {

constexpr auto kPlayer = SaveKey::SaveFileName::player;

std::string TextOf(HomeGame& g, std::string_view target) {
  auto o = g.game.Find(target);
  return o && o->text ? *o->text : "<none>";
}

bool Shown(HomeGame& g, std::string_view target) {
  return g.game.Find(target).has_value();
}

bool Tappable(HomeGame& g, std::string_view target) {
  auto o = g.game.Find(target);
  return o && o->tap;
}

// Away from the game for that long, from the fixture's start: on the way back the clock takes
// the server's time, which is the start in Japan time plus the time away.
void AwayFromStart(HomeGame& g, double seconds) {
  g.game.Background(seconds);
  DateTimeServer::ApplyZarnServerTime(
      DateTime::Parse("2025-04-01 12:00:00")->AddSeconds(seconds).ToText());
  g.game.Step(1.5);
}

int TankHoursTaken() {
  return SaveManager::Instance().GetInt(kPlayer, "GetTankExpHour", 0);
}

// Opens the room and goes through the full-tank confirmation to the payout.
void OpenFullTankPayout(HomeGame& g, const char* choice) {
  g.game.Tap("HomeRoom._btnYorinRoom").Step(0.5);
  ASSERT_EQ(TextOf(g, "ExpTankContents._timer"), "経過時間\n8:00:00");
  g.game.Tap("CenterInDialog").Step(0.5);
  ASSERT_EQ(TextOf(g, "Text1"), "8:00");
  g.game.Tap(choice).Step(0.5);
}

TEST(HomeRoom, TheTankCollectedAfterEightHoursAwayPaysItsCapacityOnce) {
  HomeGame g({.branch = StoryBranch::Lv03_0, .tankOpen = true});
  EXPECT_EQ(TextOf(g, "HomeRoom._textExp"), "EXP：0");
  EXPECT_FALSE(Shown(g, "HomeRoom._badgeYorinRoom"));

  AwayFromStart(g, 8 * 3600 + 25 * 60);
  EXPECT_EQ(TextOf(g, "HomeRoom._textExp"), "EXP：MAX");
  EXPECT_TRUE(Shown(g, "HomeRoom._badgeYorinRoom"));

  OpenFullTankPayout(g, "LeftInDialog");
  EXPECT_EQ(TextOf(g, "Text0"), "+200");
  // Nothing is paid while the payout stands open.
  g.game.Step(2);
  EXPECT_EQ(ExpManager::GetExp(), 0);
  g.game.Tap("DialogManager._btnClose").Step(3);
  EXPECT_EQ(ExpManager::GetExp(), 200);
  EXPECT_EQ(ExpManager::ExpProperty().Value(), 200);
  EXPECT_EQ(TankHoursTaken(), 8);
  EXPECT_EQ(TextOf(g, "Home._expCount"), "200/282");
  // The tank starts again from empty, and its door says so.
  EXPECT_EQ(TextOf(g, "HomeRoom._textExp"), "EXP：0");
  EXPECT_FALSE(Shown(g, "HomeRoom._badgeYorinRoom"));
  EXPECT_EQ(ExpManager::CanGetTankExp(), 0);
}

TEST(HomeRoom, TheTanksDebugLevelButtonsStayWithinTheTanksLevels) {
  HomeGame g({.branch = StoryBranch::Lv03_0, .tankOpen = true});
  g.game.Tap("HomeRoom._btnYorinRoom").Step(0.5);
  g.game.Tap("LvDown").Step(0.3);
  EXPECT_EQ(PlayerManager::GetRetryCount(), 0);
  EXPECT_EQ(ExpManager::GetTankGaugeLimit(-1), 200);
  g.game.Tap("LvUp").Step(0.3).Tap("LvDown").Step(0.3).Tap("LvDown").Step(0.3);
  EXPECT_EQ(PlayerManager::GetRetryCount(), 0);
  AwayFromStart(g, 3 * 3600);
  EXPECT_EQ(ExpManager::CanGetTankExp(), 40);
}

TEST(HomeRoom, APayoutWhileAnEpisodeWaitsToBeReplayedStillLetsTapsThrough) {
  HomeGame g({.branch = StoryBranch::Lv03_0, .tankOpen = true});
  // Closed in an episode: until it is replayed, the gauge does not watch the EXP.
  StoryManager::SaveInterruptionStoryBranch(StoryBranch::Lv03_30);
  g.Restart();
  ASSERT_TRUE(Tappable(g, "DialogManager._btnClose")) << "the offer to replay the episode";
  // A payout's particle holds the taps until the EXP is published.
  ScreenFade::TapDisabled();
  ExpManager::AddExp(40, false);
  PublishStoredExp();
  g.game.Step(0.5);
  EXPECT_EQ(ExpManager::ExpProperty().Value(), 40);
  EXPECT_TRUE(Tappable(g, "DialogManager._btnClose"));
}

TEST(HomeRoom, AVideoDoublesThePayoutAndCountsAsTodaysVideo) {
  HomeGame g({.branch = StoryBranch::Lv03_0, .tankOpen = true});
  PlayerManager::AddRetryCount(1);  // a second round: the tank holds 250
  AwayFromStart(g, 12 * 3600);
  OpenFullTankPayout(g, "RightInDialog");
  g.game.Step(5.5).Tap("RewardedVideoPanel._btnClose").Step(0.5);
  EXPECT_EQ(TextOf(g, "Text0"), "+250");
  g.game.Tap("DialogManager._btnClose").Step(3);
  EXPECT_EQ(ExpManager::GetExp(), 500);
  EXPECT_EQ(TankHoursTaken(), 8);
  EXPECT_EQ(SaveManager::Instance().GetInt(kPlayer, "DailyMovieRewardGetCount", 0), 1);
}

TEST(HomeRoom, BeforeTheTankOpensTheDoorIsLockedAndSaysSo) {
  HomeGame g({.branch = StoryBranch::Lv02_30});
  EXPECT_EQ(TextOf(g, "HomeRoom._textExp"), "EXP：---");
  EXPECT_TRUE(Shown(g, "HomeRoom._lock"));
  g.game.Tap("HomeRoom._btnYorinRoom").Step(0.5);
  EXPECT_EQ(TextOf(g, "DialogManager._txtTitle"), "ヨリンの部屋");
  EXPECT_FALSE(Shown(g, "ExpTankContents._timer"));
}

TEST(HomeFooter, TheFooterTakesThePlayerBetweenScreensAndMarksTheCurrentOne) {
  HomeGame g({.branch = StoryBranch::Lv03_0, .realShell = true});
  EXPECT_FALSE(Tappable(g, "Footer._btnHome"));
  EXPECT_TRUE(Tappable(g, "Footer._btnMypage"));
  g.game.Tap("Footer._btnMypage").Step(1);
  EXPECT_EQ(ScreenManager::Instance().CurrentScreen(), ScreenState::MyPage);
  EXPECT_FALSE(Tappable(g, "Footer._btnMypage"));
  EXPECT_TRUE(Tappable(g, "Footer._btnHome"));
  g.game.Tap("Footer._btnStory").Step(1);
  EXPECT_EQ(ScreenManager::Instance().CurrentScreen(), ScreenState::Story);
  g.game.Tap("Footer._btnHome").Step(1);
  EXPECT_EQ(ScreenManager::Instance().CurrentScreen(), ScreenState::Home);
  EXPECT_FALSE(Tappable(g, "Footer._btnHome"));
}

TEST(HomeMyPage, ANewNameShowsAtOnceAndTheMenuOpensItsDialogs) {
  HomeGame g({.branch = StoryBranch::Lv03_0, .realShell = true});
  g.game.Tap("Footer._btnMypage").Step(1);
  EXPECT_EQ(TextOf(g, "Mypage._txtName"), "ハルネ");
  EXPECT_EQ(TextOf(g, "Mypage._txtUserID").rfind("ID:", 0), 0u);
  // Without a data-reset item there is no data-reset entry.
  EXPECT_FALSE(Shown(g, "Mypage._btnDataReset"));

  g.game.Tap("Mypage._btnNameEdit").Step(0.5);
  g.game.Tap("NameInputField(Clone)").Type("ミナト").Step(0.1);
  g.game.Tap("CenterInDialog").Step(1);
  EXPECT_EQ(TextOf(g, "Mypage._txtName"), "ミナト");
  EXPECT_EQ(PlayerManager::GetName(), "ミナト");

  g.game.Tap("Mypage._btnBelonging").Step(0.5);
  EXPECT_EQ(TextOf(g, "Text2"), "×0");
  g.game.Tap("DialogManager._btnClose").Step(1);
  g.game.Tap("Mypage._btnCredit").Step(0.5);
  EXPECT_TRUE(Shown(g, "Credit(Clone)"));
  EXPECT_FALSE(Shown(g, "Text0"));
  g.game.Tap("DialogManager._btnClose").Step(1);
  g.game.Tap("Mypage._btnTitleBack").Step(0.5);
  EXPECT_EQ(TextOf(g, "Text0"), "タイトル画面にもどりますか？");
  g.game.Tap("DialogManager._btnClose").Step(1);

  ZarnManager::Instance().SetItemCount(static_cast<int>(Zarn::Item::DataReset), 1);
  g.game.Tap("Footer._btnHome").Step(1).Tap("Footer._btnMypage").Step(1);
  EXPECT_TRUE(Shown(g, "Mypage._btnDataReset"));
}

TEST(HomeMyPage, TheDataResetItemStartsAfreshOnlyWhenTheBackendMarksTheDataBroken) {
  HomeGame g({.branch = StoryBranch::Lv03_0, .exp = 40, .realShell = true});
  PlayerManager::ShowDataResetItemUseDialog();
  g.game.Step(0.5);
  EXPECT_FALSE(Shown(g, "DialogManager._txtTitle")) << "a sound save is left alone";

  ZarnManager::Instance()._clientUserState =
      static_cast<int>(Zarn::ClientUserState::USER_DATA_BROKEN);
  PlayerManager::ShowDataResetItemUseDialog();
  g.game.Step(0.5);
  EXPECT_EQ(TextOf(g, "DialogManager._txtTitle"), "データリセット");
  g.game.Tap("LeftInDialog").Step(1);
  EXPECT_FALSE(Shown(g, "DialogManager._txtTitle"));
  EXPECT_EQ(ExpManager::GetExp(), 40);

  PlayerManager::ShowDataResetItemUseDialog();
  g.game.Step(0.5);
  g.game.Tap("RightInDialog").Step(1);
  EXPECT_EQ(TextOf(g, "DialogManager._txtTitle"), "本当にリセットする？");
  g.game.Tap("RightInDialog").Step(1);
  EXPECT_EQ(ExpManager::GetExp(), 0);
  EXPECT_EQ(StoryManager::GetNowStoryBranch(), StoryBranch::Prologue);
  EXPECT_EQ(SaveManager::Instance().GetInt(kPlayer, "test"), 1);
}

TEST(HomeDebugPanel, DebugButtonsAddExpAndTheSwitchFoldsThePanel) {
  HomeGame g({.branch = StoryBranch::Lv03_0});
  ASSERT_TRUE(CommonManager::IsDebugBuild());
  g.game.Tap("ExpPlus").Step(3);
  EXPECT_EQ(ExpManager::GetExp(), 1);
  EXPECT_EQ(TextOf(g, "Home._expCount"), "1/282");
  // Straight to the first mark of the level, whose episode opens.
  g.game.Tap("ExpLvPlus").Step(3);
  EXPECT_EQ(ExpManager::GetExp(), 282);
  ASSERT_FALSE(g.stories.empty());
  EXPECT_EQ(g.stories.back().branch, StoryBranch::Lv03_30);
  g.game.Tap("Home._btnDebugVisibleSwitch").Step(0.2);
  EXPECT_FALSE(Shown(g, "ExpPlus"));
  EXPECT_TRUE(Shown(g, "Home._btnDebugVisibleSwitch"));
  g.game.Tap("Home._btnDebugVisibleSwitch").Step(0.2);
  EXPECT_TRUE(Shown(g, "ExpPlus"));
}

TEST(HomeDebugPanel, AGainWhileAnEpisodeIsUnderWayLeavesTapsFree) {
  // The gain's particle blocks taps until its EXP is published; with the gauge waiting on its
  // episode the publishing used to end there, and nothing could be tapped again.
  HomeGame g({.branch = StoryBranch::Lv03_0});
  g.game.Tap("ExpLvPlus").Step(3);
  ASSERT_EQ(g.stories.size(), 1u);
  ASSERT_TRUE(Tappable(g, "ExpPlus"));
  g.game.Tap("ExpPlus").Step(3);
  EXPECT_EQ(ExpManager::GetExp(), 283);
  EXPECT_TRUE(Tappable(g, "ExpPlus"));
  EXPECT_EQ(g.stories.size(), 1u) << "the episode under way is not opened twice";
}

}  // namespace
