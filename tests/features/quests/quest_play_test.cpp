// Quests played as the player meets them: counters reported by the player record raise banners
// that wait their turn, stamp a cleared quest and move a chain on; the quest screen pays a main
// reward once and shows the chain's next quest; the daily dialog pays once and starts again on the
// next game day.
#include <optional>

#include "framework/app_services/common_manager.h"
#include "home/exp/exp_manager.h"
#include "home/player/player_manager.h"
#include "quest_game.h"

namespace {

constexpr auto kPlayer = SaveKey::SaveFileName::player;

// The banner on screen: its list, title and count, or nothing.
struct Banner {
  std::string head, title, progress;
  bool cleared = false;
};
std::optional<Banner> ShownBanner(QuestGame& g) {
  auto head = g.game.Find("QuestNotice._head");
  if (!head) return std::nullopt;
  auto clear = g.game.Find("QuestNotice._clearText");
  return Banner{*head->text, g.Text("QuestNotice._title"), g.Text("QuestNotice._progressText"),
                clear.has_value()};
}

// A part of the row whose title reads `title`.
std::optional<drive::LookObject> RowPart(QuestGame& g, const std::string& title,
                                         const std::string& field) {
  std::optional<int> row;
  for (auto& o : g.game.Look())
    for (auto& f : o.fields)
      if (f == "QuestRow._title" && o.text && *o.text == title) row = o.parent;
  if (!row) return std::nullopt;
  for (auto& o : g.game.Look())
    if (o.parent == row)
      for (auto& f : o.fields)
        if (f == field) return o;
  return std::nullopt;
}
bool RowShown(QuestGame& g, const std::string& title) {
  return RowPart(g, title, "QuestRow._title").has_value() ||
         RowPart(g, title, "QuestRow._btnGet").has_value();
}

TEST(QuestNotices, AClearStampsItsQuestAndTheNextReportMovesTheChainOn) {
  QuestGame g;
  PlayerManager::TutorialFinish(true);
  QuestGame::SetCounter(kPlayer, "BalloonTapCount", 49);
  PlayerManager::BalloonTapCountUp();
  g.game.Step(1.4);
  auto b = ShownBanner(g);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->head, "メインクエスト");
  EXPECT_EQ(b->title, "フキダシを50回タップする");
  EXPECT_TRUE(b->cleared);
  EXPECT_TRUE(QuestManager::Instance().IsUnReceiveQuestProperty().Value());
  g.game.Step(1.5);
  EXPECT_FALSE(ShownBanner(g));
  EXPECT_TRUE(QuestNoticeManager::IsQuestClearNotice("BalloonTapCount", 7));
  // The 51st tap reports nothing; the 100th shows the chain's next quest.
  PlayerManager::BalloonTapCountUp();
  g.game.Step(1);
  EXPECT_FALSE(ShownBanner(g));
  QuestGame::SetCounter(kPlayer, "BalloonTapCount", 99);
  PlayerManager::BalloonTapCountUp();
  g.game.Step(1);
  ASSERT_TRUE(ShownBanner(g));
  EXPECT_EQ(ShownBanner(g)->title, "フキダシを100回タップする");
}

TEST(QuestNotices, ReportsWaitTheirTurnAndKeepTheirOwnList) {
  QuestGame g;
  PlayerManager::AddDailyMovieRewardGetCount();  // daily, shown at once
  PlayerManager::AddHighLowPlayCount(1);         // main, waits
  PlayerManager::AddDailyMovieRewardGetCount();  // daily again, waits
  g.game.Step(2.0);
  auto first = ShownBanner(g);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->head, "デイリークエスト");
  EXPECT_EQ(first->title, "動画を3回見る");
  // The second banner comes only after the first has faded out, still as a main quest.
  g.game.Step(0.8);
  auto second = ShownBanner(g);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->head, "メインクエスト");
  EXPECT_EQ(second->title, "ハイ＆ローを1回あそぶ");
  g.game.Step(2.6);
  auto third = ShownBanner(g);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->head, "デイリークエスト");
  g.game.Step(1.5);
  EXPECT_EQ(g.Text("QuestNotice._progressText"), "2/3");
  g.game.Step(2);
  EXPECT_FALSE(ShownBanner(g));
  EXPECT_FALSE(QuestNoticeManager::Instance().IsNotice());
}

TEST(QuestNotices, AReportWithNothingToShowIsDroppedAndFreesTheQueue) {
  struct Row {
    const char* what;
    QuestKey key;
    const char* counter;
    int value;
  } rows[] = {
      {"a key without quests", QuestKey::None, nullptr, 0},
      {"no progress yet", QuestKey::RetryCount, "RetryCount", 0},
      {"past every target", QuestKey::HighLowPlayCount, "HighLowPlayCount", 80},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    QuestGame g;
    if (r.counter) QuestGame::SetCounter(kPlayer, r.counter, r.value);
    QuestNoticeManager::Instance().Add(r.key, QuestType::Main);
    g.game.Step(0.2);
    EXPECT_FALSE(ShownBanner(g));
    EXPECT_FALSE(QuestNoticeManager::Instance().IsNotice());
    EXPECT_EQ(QuestNoticeManager::Instance().QueuedCount(), 0u);
    PlayerManager::AddStoryClearCount(1);
    g.game.Step(0.8);
    ASSERT_TRUE(ShownBanner(g));
    EXPECT_EQ(ShownBanner(g)->title, "エンディングを1つ見る");
  }
}

TEST(QuestNotices, AStoredIndexThatIsBrokenOrMissesAKeyIsBuiltAgain) {
  for (const char* stored : {"{\"LoginDayCount\": [", "{\"LoginDayCount\": []}"}) {
    SCOPED_TRACE(stored);
    QuestGame g;
    // A release build on the production server, the index built for this version.
    FrameworkHooks::Get().serverKind = [] { return 1; };
    FrameworkHooks::Get().clientUserState = [] { return 0; };
    QuestManager::SetQuestJsonUpdateVersion();
    ASSERT_FALSE(QuestNoticeManager::IsUpdatedQuestJSON());
    SaveManager::Instance()
        .SetString(SaveKey::SaveFileName::quest, "QuestPerKeyList", stored)
        .Save(SaveKey::SaveFileName::quest);
    QuestNoticeManager::Instance().Add(QuestKey::StoryClearCount, QuestType::Main);
    EXPECT_TRUE(QuestNoticeManager::IsExistsAllKey());
    EXPECT_EQ(QuestNoticeManager::GetQuestPerKeyJson()["StillComplete"].Count(), 3u);
  }
}

TEST(QuestNotices, ASwipeThatComesToRestPushesTheBannerAwayAndOneToTheRightDoesNot) {
  for (float toX : {40.0f, 520.0f}) {
    SCOPED_TRACE(toX);
    QuestGame g;
    PlayerManager::AddRetryCount(1);
    g.game.Step(0.7);
    auto banner = g.game.Find("QuestNotice._head");
    ASSERT_TRUE(banner && banner->rect);
    const float y = banner->rect->y + 60;
    g.game.Drag({280, y}, {toX, y}, 0.2).Step(0.4);
    auto after = g.game.Find("QuestNotice._head");
    ASSERT_TRUE(after && after->rect);
    const bool gone = after->rect->x + after->rect->width < 0;
    EXPECT_EQ(gone, toX < 280);
  }
}

TEST(QuestScreen, AChainShowsItsNextQuestOnlyOnceItsRewardIsTakenAndPaysOnce) {
  QuestGame g;
  QuestGame::SetCounter(kPlayer, "BalloonTapCount", 120);
  g.OpenQuests();
  EXPECT_TRUE(RowShown(g, "フキダシを50回タップする"));
  EXPECT_FALSE(RowShown(g, "フキダシを100回タップする"));
  EXPECT_FALSE(RowPart(g, "3日ログインする", "QuestRow._btnGet"));
  EXPECT_EQ(RowPart(g, "3日ログインする", "QuestRow._progressText")->text, "0/3");
  auto get = RowPart(g, "フキダシを50回タップする", "QuestRow._btnGet");
  ASSERT_TRUE(get && get->tap);
  const int dia = QuestGame::Items(Zarn::Item::Dia);
  g.game.Tap(get->tap->x, get->tap->y).Step(0.15).Tap(get->tap->x, get->tap->y).Step(0.05);
  EXPECT_EQ(QuestGame::Items(Zarn::Item::Dia), dia + 3);
  EXPECT_TRUE(QuestManager::IsReceived(7));
  g.game.Step(1.5);
  // The received row now lies below with its time, the next quest of the chain above.
  auto when = RowPart(g, "フキダシを50回タップする", "QuestRow._getDatetime");
  ASSERT_TRUE(when);
  EXPECT_EQ(when->text->rfind("獲得日時2025-04-01", 0), 0u) << *when->text;
  EXPECT_TRUE(RowPart(g, "フキダシを100回タップする", "QuestRow._btnGet"));
  EXPECT_FALSE(RowShown(g, "フキダシを200回タップする"));
  EXPECT_EQ(QuestGame::Items(Zarn::Item::Dia), dia + 3);
}

TEST(DailyQuests, PayOnceHoweverTheyAreTakenAndStartAgainOnTheNextDay) {
  QuestGame g;
  QuestGame::SetCounter(kPlayer, "DailyBalloonTapCount", 50);
  QuestGame::SetCounter(kPlayer, "DailyMovieRewardGetCount", 3);
  QuestManager::Instance().CheckUnReceivedDailyQuest();
  EXPECT_TRUE(QuestManager::Instance().IsUnReceiveDailyQuestProperty().Value());
  g.game.Tap("TestHome._btnDailyQuest").Step(0.5);
  const int exp = ExpManager::GetExp(), dia = QuestGame::Items(Zarn::Item::Dia);
  auto first = RowPart(g, "フキダシを50回タップする", "QuestRow._btnGet");
  ASSERT_TRUE(first && first->tap);
  // One row by its own button, then everything: the first row is not paid twice.
  g.game.Tap(first->tap->x, first->tap->y).Step(0.05).Tap("CenterInDialogReward").Step(0.2);
  EXPECT_EQ(ExpManager::GetExp(), exp + 100);
  EXPECT_EQ(QuestGame::Items(Zarn::Item::Dia), dia + 3);
  g.game.Step(0.2).Tap("CenterInDialogReward").Step(1);
  EXPECT_EQ(ExpManager::GetExp(), exp + 100);
  EXPECT_EQ(QuestGame::Items(Zarn::Item::Dia), dia + 3);
  // Two of the other three are cleared: the all-daily quest is not yet.
  EXPECT_EQ(RowPart(g, "デイリークエストを3つクリアする", "QuestRow._progressText")->text, "2/3");
  EXPECT_FALSE(QuestManager::Instance().IsUnReceiveDailyQuestProperty().Value());
  g.game.Tap("DialogManager._btnClose").Step(0.5);
  auto* home = ScreenManager::Instance().Get<TestHome>(ScreenState::Home);
  EXPECT_EQ(home->closed, 1);
  EXPECT_TRUE(home->expTaken);

  // The next game day counts a login, which starts the daily quests again.
  DateTimeServer::ApplyZarnServerTime("2025-04-02 09:00:00");
  CommonManager::CheckLoginDateUpdate();
  EXPECT_EQ(QuestGame::Counter(kPlayer, "DailyBalloonTapCount"), 0);
  EXPECT_FALSE(QuestManager::IsDailyReceived(101));
  g.game.Tap("TestHome._btnDailyQuest").Step(0.5);
  EXPECT_EQ(RowPart(g, "フキダシを50回タップする", "QuestRow._progressText")->text, "0/50");
  EXPECT_FALSE(RowPart(g, "動画を3回見る", "QuestRow._btnGet"));
}

}  // namespace
