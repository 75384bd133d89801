// The home screen played by taps: balloons give EXP, the gauge stops at a mark and opens its
// episode, a full level carries its surplus, the cola and the fever, and what a restart finds
// after the game was closed in an episode or in a fever.
#include "home_game.h"

namespace {

std::string GaugeText(HomeGame& g) {
  auto o = g.game.Find("Home._expCount");
  return o && o->text ? *o->text : "";
}

TEST(HomePlay, TapsGiveExpAndTheGaugeFollows) {
  HomeGame g({.branch = StoryBranch::Lv02_0});
  EXPECT_EQ(GaugeText(g), "0/180");
  g.TapBalloon();
  g.TapBalloon();
  g.game.Step(1);
  EXPECT_EQ(ExpManager::GetExp(), 12);
  EXPECT_EQ(GaugeText(g), "12/180");
  EXPECT_TRUE(g.stories.empty());
}

TEST(HomePlay, TheFiftiethBalloonTapReportsBothQuestCountersAndTheNextNeither) {
  HomeGame g({.branch = StoryBranch::Lv02_0});
  std::vector<std::string> notices;
  HomeHooks::Get().questNotice = [&](const std::string& key, const std::string& type) {
    notices.push_back(key + "/" + type);
  };
  for (int i = 0; i < 49; ++i) PlayerManager::BalloonTapCountUp();
  EXPECT_TRUE(notices.empty());
  g.TapBalloon();
  EXPECT_EQ(notices,
            (std::vector<std::string>{"BalloonTapCount/Main", "DailyBalloonTapCount/Daily"}));
  g.TapBalloon();
  EXPECT_EQ(notices.size(), 2u);
  EXPECT_EQ(PlayerManager::GetBalloonTapCount(), 51);
  EXPECT_EQ(PlayerManager::GetDailyBalloonTapCount(), 51);
}

TEST(HomePlay, AMarkOpensItsEpisodeOnceAndRecordsItAtOnce) {
  HomeGame g({.branch = StoryBranch::Lv02_0, .exp = 170});
  // Quick taps across the mark: each update takes over the fill still on its way.
  g.TapBalloon();
  g.TapBalloon();
  g.game.Step(0.5);
  // Before the player is made the episode is current and recorded as interrupted.
  EXPECT_EQ(StoryManager::GetNowStoryBranch(), StoryBranch::Lv02_30);
  EXPECT_EQ(StoryManager::GetInterruptionStoryBranch(), StoryBranch::Lv02_30);
  EXPECT_FLOAT_EQ(StoryManager::GetExpGaugeAmount(), 0.3f);
  EXPECT_EQ(GaugeText(g), "180/180");
  g.game.Step(0.5);
  ASSERT_EQ(g.stories.size(), 1u);
  EXPECT_EQ(g.stories[0].branch, StoryBranch::Lv02_30);
  EXPECT_FLOAT_EQ(g.stories[0].fadeTime, 2.5f);
  g.FinishStory();
  g.game.Step(1);
  EXPECT_EQ(g.stories.size(), 1u);
  EXPECT_EQ(GaugeText(g), "182/390");
}

TEST(HomePlay, ASpecialEpisodeKeepsTheFigureOfTheStorysOwnPlace) {
  HomeGame g({.branch = StoryBranch::Lv03_0});
  auto type = [&g] { return g.home().MiniChara()->GetMiniCharaType(); };
  ASSERT_EQ(type(), MiniCharaType::Lv03);
  // A special episode played to its end as a first play (the debug tools) is the home branch.
  StoryManager::SaveHomeStoryBranch(StoryBranch::Special02);
  g.game.Step(0.5);
  EXPECT_EQ(type(), MiniCharaType::Lv03);
  g.Restart();
  EXPECT_EQ(type(), MiniCharaType::Lv03);
}

TEST(HomePlay, AFullLevelCarriesItsSurplusOnceAndOpensTheNextLevel) {
  HomeGame g({.branch = StoryBranch::Lv02_60, .exp = 596, .gauge = 0.65f});
  g.TapBalloon();
  g.game.Step(1);
  ASSERT_EQ(g.stories.size(), 1u);
  EXPECT_EQ(g.stories[0].branch, StoryBranch::Lv03_0);
  EXPECT_EQ(StoryManager::NowStoryLevelProperty().Value(), StoryLevel::Lv3);
  // 596 + 6 over the level's 600.
  EXPECT_EQ(ExpManager::GetExp(), 2);
  g.FinishStory();
  g.game.Step(1);
  EXPECT_EQ(GaugeText(g), "2/282");
  EXPECT_EQ(g.stories.size(), 1u);
  // The end of a level's first episode shows the level-up dialog.
  auto title = g.game.Find("DialogManager._txtTitle");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->text.value_or(""), "レベルアップ！");
}

TEST(HomePlay, AGameClosedBeforeTheEpisodeStartsOffersItAgainAndKeepsTheCarry) {
  HomeGame g({.branch = StoryBranch::Lv02_60, .exp = 596, .gauge = 0.65f});
  g.TapBalloon();
  g.game.Step(0.55);  // the gauge has settled; the player comes 0.2 s later
  ASSERT_TRUE(g.stories.empty());
  g.Restart();
  EXPECT_EQ(ExpManager::GetExp(), 2);
  EXPECT_EQ(StoryManager::GetInterruptionStoryBranch(), StoryBranch::Lv03_0);
  g.game.Tap("DialogManager._btnClose");
  g.game.Step(0.5);
  ASSERT_EQ(g.stories.size(), 1u);
  EXPECT_EQ(g.stories[0].branch, StoryBranch::Lv03_0);
  g.FinishStory();
  g.game.Step(1);
  // No mark passed twice, no carry twice: the new level starts from the surplus.
  EXPECT_EQ(g.stories.size(), 1u);
  EXPECT_EQ(ExpManager::GetExp(), 2);
  EXPECT_EQ(GaugeText(g), "2/282");
}

TEST(HomePlay, AGameClosedInAnEpisodeReplaysItAndGoesOnFromItsMark) {
  HomeGame g({.branch = StoryBranch::Lv02_0, .exp = 176});
  g.TapBalloon();
  g.game.Step(1);
  ASSERT_EQ(g.stories.size(), 1u);
  EXPECT_EQ(g.stories[0].branch, StoryBranch::Lv02_30);

  // Closed while the episode plays: the next start offers only that episode.
  g.Restart();
  EXPECT_EQ(StoryManager::GetInterruptionStoryBranch(), StoryBranch::Lv02_30);
  EXPECT_EQ(StoryManager::GetHomeStoryBranch(), StoryBranch::Lv02_0);
  g.game.Step(1);
  EXPECT_EQ(g.stories.size(), 1u);
  g.game.Tap("DialogManager._btnClose");
  g.game.Step(0.5);
  ASSERT_EQ(g.stories.size(), 2u);
  EXPECT_EQ(g.stories[1].branch, StoryBranch::Lv02_30);
  g.FinishStory();
  g.game.Step(1);
  // The mark is not passed again and the EXP is the same.
  EXPECT_EQ(g.stories.size(), 2u);
  EXPECT_EQ(ExpManager::GetExp(), 182);
  EXPECT_EQ(GaugeText(g), "182/390");
}

TEST(HomePlay, TheTutorialsLastEpisodeIsNotLostWhenTheGameIsClosedAsItOpens) {
  HomeGame g({.branch = StoryBranch::Lv01, .tutorialDone = false});
  ASSERT_TRUE(g.tutorial);
  EXPECT_EQ(g.tutorial->scenarios, 1);
  g.tutorial->onFinished();
  // Closed within the 0.2 s before the episode's player is made.
  g.game.Step(0.1);
  ASSERT_TRUE(g.stories.empty());
  g.Restart();
  ASSERT_TRUE(g.game.Find("DialogManager._btnClose"));
  g.game.Tap("DialogManager._btnClose");
  g.game.Step(0.5);
  ASSERT_EQ(g.stories.size(), 1u);
  EXPECT_EQ(g.stories[0].branch, StoryBranch::Lv02_0);
}

TEST(HomePlay, ANewGameRunsItsTutorialAlthoughTheFlagSaysItIsOver) {
  // The debug switch marked the tutorial finished before a new game, which was then closed in its
  // first episode.
  HomeGame g({.branch = StoryBranch::Prologue, .tutorialDone = true});
  StoryManager::SaveUnlockStory(StoryBranch::Prologue, true);
  StoryManager::SaveInterruptionStoryBranch(StoryBranch::Lv01);
  g.Restart();
  ASSERT_TRUE(g.tutorial);
  // Every dialog is answered as it comes, and an episode is read to its end only when none is up.
  for (int i = 0; i < 20 && g.tutorial->scenarios == 0; ++i) {
    if (auto close = g.game.Find("DialogManager._btnClose"); close && close->tap)
      g.game.Tap("DialogManager._btnClose");
    else if (auto ok = g.game.Find("CenterInDialog"); ok && ok->tap)
      g.game.Tap("CenterInDialog");
    else if (HomeHooks::IsStoryShown())
      g.FinishStory();
    g.game.Step(1);
  }
  EXPECT_EQ(g.tutorial->scenarios, 1);
  ASSERT_FALSE(g.stories.empty());
  EXPECT_EQ(g.stories.back().branch, StoryBranch::Lv01);
  EXPECT_EQ(StoryManager::GetNowStoryBranch(), StoryBranch::Lv01);
}

TEST(HomePlay, TheItemReceivedDialogClosesWithItsOk) {
  HomeGame g({.branch = StoryBranch::Lv02_0, .dias = 7});
  PlayerManager::ShowItemGetDialog(Zarn::Item::Dia, 2);
  g.game.Step(0.5);
  auto title = g.game.Find("DialogManager._txtTitle");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->text.value_or(""), "受け取りました");
  g.game.Tap("CenterInDialog");
  g.game.Step(1);
  EXPECT_FALSE(g.game.Find("DialogManager._txtTitle"));
}

TEST(HomePlay, AGameKilledBetweenTheSavesThatOpenAnEpisodeOffersThatEpisodeAgain) {
  struct Case {
    StoryBranch saved;
    bool tutorialDone;
    StoryBranch recorded, owed;
  };
  // Killed after the tutorial's end was saved but before its episode was recorded; and after an
  // episode was recorded as interrupted but before it became the current one.
  for (const Case& c :
       {Case{StoryBranch::tutorial, false, StoryBranch::None, StoryBranch::Lv02_0},
        Case{StoryBranch::Lv02_60, true, StoryBranch::Lv03_0, StoryBranch::Lv03_0}}) {
    SCOPED_TRACE(std::string(eng::EnumName(c.saved)));
    HomeGame g({.branch = c.saved, .tutorialDone = c.tutorialDone});
    if (c.recorded != StoryBranch::None) StoryManager::SaveInterruptionStoryBranch(c.recorded);
    g.Restart();
    g.game.Step(1);
    ASSERT_TRUE(g.game.Find("DialogManager._btnClose"));
    g.game.Tap("DialogManager._btnClose");
    g.game.Step(0.5);
    ASSERT_EQ(g.stories.size(), 1u);
    EXPECT_EQ(g.stories[0].branch, c.owed);
    EXPECT_EQ(StoryManager::GetNowStoryBranch(), c.owed);
  }
}

TEST(HomePlay, AColaGivesItsExp) {
  HomeGame g({.branch = StoryBranch::Lv02_0, .colas = 1});
  g.game.Tap("Home._btnCola");
  g.game.Step(0.5);
  g.game.Tap("CenterInDialog");
  g.game.Step(2);
  EXPECT_EQ(ExpManager::GetExp(), 150);
  EXPECT_EQ(HomeGame::Items(Zarn::Item::ExpCola), 0);
  EXPECT_TRUE(g.stories.empty());
  EXPECT_EQ(GaugeText(g), "150/180");
}

TEST(HomePlay, AFeverClearsTheBarsAwayAndBringsThemBack) {
  HomeGame g({.branch = StoryBranch::Lv03_0, .megaphones = 1, .realShell = true});
  auto alpha = [&](const char* field) { return g.game.Find(field)->alpha.value_or(-1); };
  g.game.Tap("Home._btnFever");
  g.game.Step(0.5);
  g.game.Tap("CenterInDialog");
  g.game.Step(1.5);
  EXPECT_FLOAT_EQ(alpha("Footer._bg"), 0);
  EXPECT_FLOAT_EQ(alpha("Home._btnCola"), 0);
  g.game.Step(20);
  EXPECT_FLOAT_EQ(alpha("Footer._bg"), 1);
  EXPECT_FLOAT_EQ(alpha("Home._btnCola"), 1);
}

TEST(HomePlay, AFeverGathersTapsAndPaysThemOnceEvenWhenClosedBeforeItsEnd) {
  HomeGame g({.branch = StoryBranch::Lv02_0, .megaphones = 1});
  g.game.Tap("Home._btnFever");
  g.game.Step(0.5);
  g.game.Tap("CenterInDialog");
  g.game.Step(1.5);
  EXPECT_FLOAT_EQ(g.balloons().feverStartedWith, 10);
  EXPECT_EQ(HomeGame::Items(Zarn::Item::FeverMegaphone), 0);
  for (int i = 0; i < 3; ++i) g.TapBalloon();
  EXPECT_EQ(ExpManager::GetExp(), 0);
  EXPECT_EQ(PlayerManager::GetFeverTempExp(), 18);
  EXPECT_EQ(g.game.Find("Home._txtFeverExp")->text.value_or(""), "18");
  g.game.Step(3);

  // Closed mid-fever: the next start resumes it with the time left and the EXP gathered.
  g.Restart();
  g.game.Step(1.5);
  EXPECT_GT(g.balloons().feverStartedWith, 4);
  EXPECT_LT(g.balloons().feverStartedWith, 7);
  g.TapBalloon();
  EXPECT_EQ(PlayerManager::GetFeverTempExp(), 24);

  // Its time runs out; the ending pays the sum; the game is closed before the screen is back.
  g.game.Step(9);
  EXPECT_EQ(ExpManager::GetExp(), 24);
  EXPECT_TRUE(PlayerManager::GetFeverFlag());
  g.Restart();
  g.game.Step(6);
  EXPECT_EQ(ExpManager::GetExp(), 24);
  EXPECT_FALSE(PlayerManager::GetFeverFlag());
  EXPECT_GE(g.balloons().started, 1);
}

// The High & Low button pops in when it is offered, overshooting a little, then pulses until it
// is taken away; offered again, it pops in anew.
TEST(HomePlay, TheHighLowButtonPopsInAndPulses) {
  HomeGame g({.branch = StoryBranch::Lv03_0});
  eng::Object* button = g.home().object().FindDeep("_btnHighLow");
  ASSERT_TRUE(button);
  const auto scale = [&] { return button->transform().localScale().x; };
  // The largest scale over `seconds`, frame by frame.
  const auto peak = [&](double seconds) {
    float most = 0;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      g.game.Step(1.0 / 60);
      most = std::max(most, scale());
    }
    return most;
  };
  for (int offer = 0; offer < 2; ++offer) {
    SCOPED_TRACE(offer);
    button->SetActive(true);
    g.game.Step(1.0 / 60);
    EXPECT_LT(scale(), 0.2f);
    EXPECT_NEAR(peak(0.6), 1.05f, 0.01f);
    g.game.Step(0.5);
    EXPECT_NEAR(scale(), 1.0f, 0.02f);
    EXPECT_NEAR(peak(1.3), 1.08f, 0.01f);
    button->SetActive(false);
    const float left = scale();
    g.game.Step(1);
    EXPECT_EQ(scale(), left) << "the pulse ends with the offer";
  }
}

}  // namespace
