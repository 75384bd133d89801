// High & Low played by taps: a win, a loss and a draw pay 50, 5 and 50 EXP once; a finished video
// pays 100 once instead; a game that ends while its video plays or before the doubled award is
// taken leaves the EXP owed for the home's next show; closing before the guess pays nothing.
#include <tuple>

#include "features/highlow/high_low_dialog.h"
#include "games_game.h"
#include "home/exp/exp_manager.h"
#include "home/player/player_manager.h"

namespace {

enum class Want { Win, Lose, Draw };

// Opens the game and deals until the cards allow the outcome wanted; returns the guess to make.
std::optional<bool> Deal(GamesGame& g, Want want, HighLowDialog** dealt = nullptr) {
  for (int i = 0; i < 200; ++i) {
    HighLowDialog* d = HighLowDialog::Open();
    if (dealt) *dealt = d;
    g.game.Step(0.5);
    if (d->State() == HighLowDialog::HighLowState::PlayCheck)
      g.game.Tap("HighLowDialog._btnGameStart").Step(1.5);
    const int target = d->Game().TargetCardNumber(), player = d->Game().PlayerCardNumber();
    if (want == Want::Draw && target == player) return true;
    if (want != Want::Draw && target != player) return (player > target) == (want == Want::Win);
    g.game.Tap("HighLowDialog._btnClose").Step(0.3);  // nothing is paid before the guess
  }
  return std::nullopt;
}

// Makes the guess, tapping it twice, and waits for the result.
void Guess(GamesGame& g, bool high) {
  const char* button = high ? "HighLowDialog._btnHigh" : "HighLowDialog._btnLow";
  g.game.Tap(button);
  if (auto again = g.game.Find(button); again && again->tap)
    g.game.Tap(again->tap->x, again->tap->y);
  g.game.Step(6);
}

void CloseTwice(GamesGame& g, const char* button) {
  g.game.Tap(button);
  if (auto again = g.game.Find(button); again && again->tap)
    g.game.Tap(again->tap->x, again->tap->y);
  g.game.Step(4);
}

TEST(HighLow, AWinALossAndADrawPayTheirAwardOnce) {
  struct Case {
    Want want;
    int award;
    bool videoOffered;
  };
  for (Case c :
       {Case{Want::Win, 50, true}, Case{Want::Lose, 5, false}, Case{Want::Draw, 50, true}}) {
    SCOPED_TRACE(c.award);
    GamesGame g;
    g.ExpectHomeParticles();
    const int exp = ExpManager::GetExp();
    auto guess = Deal(g, c.want);
    ASSERT_TRUE(guess);
    EXPECT_EQ(ExpManager::GetExp(), exp);
    Guess(g, *guess);
    EXPECT_EQ(g.game.Find("HighLowDialog._btnShowMovie").has_value(), c.videoOffered);
    CloseTwice(g, "HighLowDialog._btnClose");
    EXPECT_EQ(ExpManager::GetExp(), exp + c.award);
  }
}

TEST(HighLow, NelkoInvitesStandsBetweenTheCardsAndAnswersTheResult) {
  GamesGame g;
  g.ExpectHomeParticles();
  HighLowDialog* d = HighLowDialog::Open();
  g.game.Step(0.5);
  ASSERT_EQ(d->State(), HighLowDialog::HighLowState::PlayCheck);
  const MiniCharacter* nelko = d->Character();
  ASSERT_TRUE(nelko);
  auto at = [&] {
    const auto p = nelko->transform().localPosition();
    return std::pair{p.x, p.y};
  };
  EXPECT_EQ(at(), (std::pair{0.f, -80.f}));
  EXPECT_EQ(nelko->CurrentFace(), "8");
  EXPECT_EQ(nelko->Clips()->currentState(), "1");
  // He walks up to the table and waits there with his card.
  g.game.Tap("HighLowDialog._btnGameStart").Step(1.6);
  EXPECT_EQ(at(), (std::pair{0.f, 110.f}));
  EXPECT_TRUE(nelko->CurrentFace() == "19" || nelko->CurrentFace() == "9") << nelko->CurrentFace();
  EXPECT_EQ(nelko->Clips()->currentState(), "15");
  g.game.Tap("HighLowDialog._btnClose").Step(0.3);

  // Beside the result he sulks at a loss and cheers at a draw.
  for (auto [want, face, clip] : {std::tuple{Want::Lose, "23", "16"}, {Want::Draw, "5", "9"}}) {
    HighLowDialog* shown = nullptr;
    auto guess = Deal(g, want, &shown);
    ASSERT_TRUE(guess);
    Guess(g, *guess);
    ASSERT_TRUE(shown->Character());
    const auto p = shown->Character()->transform().localPosition();
    EXPECT_EQ((std::pair{p.x, p.y}), (std::pair{200.f, -80.f}));
    EXPECT_EQ(shown->Character()->CurrentFace(), face);
    const std::string now = shown->Character()->Clips()->currentState();
    EXPECT_TRUE(now == clip || (want == Want::Lose && now == "17")) << now;
    g.game.Tap("HighLowDialog._btnClose").Step(4);
  }
}

TEST(HighLow, AFinishedVideoPaysTheDoubledAwardOnce) {
  GamesGame g;
  g.ExpectHomeParticles();
  g.WaitForVideo();
  const int exp = ExpManager::GetExp();
  auto guess = Deal(g, Want::Win);
  ASSERT_TRUE(guess);
  Guess(g, *guess);
  g.game.Tap("HighLowDialog._btnShowMovie");
  EXPECT_EQ(PlayerManager::GetHighLowMovieInterruptionExp(), 50);  // owed while it plays
  g.WatchVideo();
  g.game.Step(1);
  EXPECT_EQ(PlayerManager::GetHighLowMovieInterruptionExp(), 100);
  CloseTwice(g, "DialogManager._btnClose");
  EXPECT_EQ(ExpManager::GetExp(), exp + 100);
  EXPECT_EQ(PlayerManager::GetHighLowMovieInterruptionExp(), -1);
}

TEST(HighLow, TheAwardOwedAfterTheVideoIsPaidAtTheNextStart) {
  GamesGame g;
  g.ExpectHomeParticles();
  g.WaitForVideo();
  const int exp = ExpManager::GetExp();
  auto guess = Deal(g, Want::Draw);
  ASSERT_TRUE(guess);
  Guess(g, *guess);
  g.game.Tap("HighLowDialog._btnShowMovie");
  g.WatchVideo();
  // The game ends before the doubled award is taken.
  g.Restart();
  g.game.Step(3);
  // The home names the EXP owed; closing its dialog pays it.
  g.game.Tap("DialogManager._btnClose").Step(3);
  EXPECT_EQ(ExpManager::GetExp(), exp + 100);
  EXPECT_EQ(PlayerManager::GetHighLowMovieInterruptionExp(), -1);
}

}  // namespace
