// The login roulette played by taps: each prize is the one under the pointer and is paid once,
// the video spin pays double, and the wheel comes once a game day.
#include <cmath>
#include <map>

#include "features/roulette/login_roulette.h"
#include "framework/common/common.h"
#include "games_game.h"

namespace {

LoginRoulette* Roulette() {
  auto* canvas = Common::GetActiveSceneCanvas("DialogCanvas");
  return canvas ? canvas->object().GetComponentInChildren<LoginRoulette>() : nullptr;
}

// The wheel's angle brought into (-360, 0].
float RestingAngle() {
  auto* base = Roulette()->object().FindDeep("_rouletteBase");
  float a = std::fmod(base->transform().localRotation(), 360.f);
  return a > 0 ? a - 360 : a;
}

float Normalised(float a) {
  a = std::fmod(a, 360.f);
  return a > 0 ? a - 360 : a;
}

int Count(Zarn::Item item) {
  return HomeGame::Items(item);
}

TEST(LoginRoulette, EverySegmentPaysItsPrizeOnceAndRestsUnderThePointer) {
  GamesGame g;
  g.NextDay("2025-04-02 09:00:00");
  ASSERT_TRUE(Roulette());
  // The segments in order, 0 to 5, from a spin started after the switch.
  g.game.Tap("LoginRoulette._btnDebugAll").Step(0.2);
  g.game.Tap("LoginRoulette._btnDebugRun").Step(0.2);
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    const auto& gift = roulette::kGiftItems[k];
    const int before = Count(gift.Item);
    g.game.Tap("LoginRoulette._btnRoulette");
    g.game.Step(0.15);
    g.game.Tap("LoginRoulette._btnRoulette");  // the wheel is already stopping
    g.game.Step(4.5);
    EXPECT_EQ(Roulette()->RandGiftNo(), k);
    EXPECT_NEAR(RestingAngle(), Normalised(roulette::StopRotateZ(k)), 0.01);
    EXPECT_EQ(Count(gift.Item), before + gift.Count);
    ASSERT_TRUE(g.game.Find("LoginRoulette._btnReceiveClose"));
    if (k < 5) g.game.Tap("LoginRoulette._btnDebugRun").Step(0.2);
  }
}

TEST(LoginRoulette, TheVideoSpinPaysDoubleAndTheWheelComesOnceADay) {
  GamesGame g;
  g.WaitForVideo();
  g.NextDay("2025-04-02 09:00:00");
  ASSERT_TRUE(Roulette());
  g.game.Tap("LoginRoulette._btnRoulette").Step(4.5);
  const int prize = Roulette()->RandGiftNo();
  const auto& gift = roulette::kGiftItems[prize];
  EXPECT_NEAR(RestingAngle(), Normalised(roulette::StopRotateZ(prize)), 0.01);
  const int afterDaily = Count(gift.Item);

  g.game.Tap("LoginRoulette._btnReceiveClose").Step(0.05);
  g.game.Step(0.5);
  // The offer shows the wheel with doubled counts.
  auto label = g.game.Find("txtGiftCount2");
  ASSERT_TRUE(label && label->text);
  EXPECT_EQ(*label->text, "×10");
  g.game.Tap("RightInDialog").Step(0.02);
  // A second tap as the offer slides out starts nothing more.
  if (auto o = g.game.Find("RightInDialog"); o && o->tap) g.game.Tap(o->tap->x, o->tap->y);
  g.game.Step(0.5);
  g.WatchVideo();
  ASSERT_TRUE(Roulette());
  EXPECT_EQ(Roulette()->Type(), RouletteType::Reward);
  const std::map<Zarn::Item, int> beforeVideoSpin = {
      {Zarn::Item::Dia, Count(Zarn::Item::Dia)},
      {Zarn::Item::FeverMegaphone, Count(Zarn::Item::FeverMegaphone)},
      {Zarn::Item::ExpCola, Count(Zarn::Item::ExpCola)}};
  EXPECT_EQ(beforeVideoSpin.at(gift.Item), afterDaily);
  g.game.Tap("LoginRoulette._btnRoulette").Step(4.5);
  const auto& gift2 = roulette::kGiftItems[Roulette()->RandGiftNo()];
  // Only the drawn item moves, by twice its segment's count.
  for (auto [item, before] : beforeVideoSpin)
    EXPECT_EQ(Count(item), before + (item == gift2.Item ? 2 * gift2.Count : 0));
  g.game.Tap("LoginRoulette._btnReceiveClose").Step(0.05);
  g.game.Tap("LoginRoulette._btnReceiveClose");
  g.game.Step(1);
  EXPECT_FALSE(Roulette());
  EXPECT_TRUE(PlayerManager::IsLoginRouletteMovieCompleted());

  // The same day brings no wheel; the next one does.
  g.NextDay("2025-04-02 18:00:00");
  EXPECT_FALSE(Roulette());
  g.NextDay("2025-04-03 09:00:00");
  EXPECT_TRUE(Roulette());
}

TEST(LoginRoulette, TheVideoOfferOutlivingItsWheelClosesQuietly) {
  // The offer sits on the dialog canvas; when the wheel has gone (the home left for another
  // screen or the title), its buttons only close it.
  GamesGame g;
  g.WaitForVideo();
  g.NextDay("2025-04-02 09:00:00");
  ASSERT_TRUE(Roulette());
  g.game.Tap("LoginRoulette._btnRoulette").Step(4.5);
  g.game.Tap("LoginRoulette._btnReceiveClose").Step(0.55);
  ASSERT_TRUE(g.game.Find("LeftInDialog"));
  eng::Destroy(&Roulette()->object());
  g.game.Step(0.1);
  g.game.Tap("LeftInDialog").Step(1);
  EXPECT_FALSE(g.game.Find("LeftInDialog"));
  EXPECT_FALSE(Roulette());
}

}  // namespace
