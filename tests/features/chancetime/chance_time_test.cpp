// Chance time played by taps: each finished video pays its EXP and moves the gauge on; the fifth
// also pays the diamonds and starts the count again; a declined offer pays nothing.
#include "features/chancetime/chance_time_dialog.h"
#include "games_game.h"
#include "home/exp/exp_manager.h"
#include "home/player/player_manager.h"

namespace {

// Waits for the particle and the gauge to settle.
void Settle(GamesGame& g) {
  g.game.Step(4);
}

TEST(ChanceTime, FiveVideosPayTheirExpAndTheFifthPaysTheDiamonds) {
  GamesGame g;
  g.ExpectHomeParticles();
  const int dias = HomeGame::Items(Zarn::Item::Dia);
  for (int watched = 1; watched <= 5; ++watched) {
    SCOPED_TRACE(watched);
    g.WaitForVideo();
    const int exp = ExpManager::GetExp();
    ChanceTimeDialog::ShowConfirmDialog();
    g.game.Step(0.5).Tap("RightInDialog");
    g.WatchVideo();
    // The EXP dialog's button waits half a second; two quick taps pay once.
    g.game.Step(0.6).Tap("CenterInDialog");
    if (auto again = g.game.Find("CenterInDialog"); again && again->tap)
      g.game.Tap(again->tap->x, again->tap->y);
    Settle(g);
    const int paid = ExpManager::GetExp() - exp;
    EXPECT_TRUE(paid == 30 || paid == 50) << paid;
    EXPECT_EQ(PlayerManager::GetChanceTimeWatchCount(), watched % 5);
    EXPECT_EQ(HomeGame::Items(Zarn::Item::Dia), dias + (watched == 5 ? 3 : 0));
  }
}

TEST(ChanceTime, ADeclinedOfferPaysNothing) {
  GamesGame g;
  g.WaitForVideo();
  const int exp = ExpManager::GetExp();
  ChanceTimeDialog::ShowConfirmDialog();
  g.game.Step(0.5).Tap("LeftInDialog");
  Settle(g);
  EXPECT_EQ(ExpManager::GetExp(), exp);
  EXPECT_EQ(PlayerManager::GetChanceTimeWatchCount(), 0);
}

}  // namespace
