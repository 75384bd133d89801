// The balloon layer as the home screen drives it: the catch-up from the saved stamp, the timers,
// the fever, taps by finger, the saved counts after a restart, and the free places.
#include <gtest/gtest.h>

#include <vector>

#include "home/balloons/balloon.h"
#include "home/player/player_manager.h"
#include "storage/clock/date_time_server.h"
#include "tests/home/balloons/home_life_test.h"

namespace {

class BalloonLayerTest : public HomeLifeTest {
 protected:
  void Begin() {
    scene.balloons->Initialize([this](eng::Vec2, int exp) { taps.push_back(exp); },
                               [this] { ++feverEnds; }, nullptr);
    scene.balloons->UpdateBalloon(MiniCharaType::Lv03);
    scene.balloons->StartUpdate();
  }
  // A stamp `seconds` before the game clock's now, as a run of the game left it.
  static void StampAgo(int seconds) {
    const DateTime at = DateTimeServer::GetAddTimeToCurrentTime(0, 0, 0, -seconds);
    SaveManager::Instance()
        .SetString(SaveKey::SaveFileName::player, "BalloonTimeStamp",
                   DateTimeServer::GetDateTimeToStr(at))
        .Save(SaveKey::SaveFileName::player);
  }
  int Shown() const { return scene.balloons->GetSerifCount() + scene.balloons->GetCallOutCount(); }
  std::vector<Balloon*> OnScreen() const {
    std::vector<Balloon*> out;
    for (Balloon* b : scene.balloons->object().GetComponentsInChildren<Balloon>()) out.push_back(b);
    return out;
  }

  std::vector<int> taps;
  int feverEnds = 0;
};

TEST_F(BalloonLayerTest, CatchUpAddsOneBalloonPerTenSecondsAwayUpToTheMaximum) {
  struct Row {
    int savedSerif, awaySeconds, shownAfter;
    float nextIn;  // seconds until the timer's next balloon
  } rows[] = {
      {3, 95, 12, 5},    // nine made up, and the next comes five seconds sooner
      {0, 250, 20, 10},  // the screen fills; at the maximum the timer stands
      {0, 9, 0, 1},      // nothing yet, but the next is nine seconds nearer
      {5, 0, 5, 10},
  };
  for (const Row& r : rows) {
    Reopen();
    PlayerManager::SetSerifBalloonCount(r.savedSerif);
    PlayerManager::SetCallOutBalloonCount(0);
    StampAgo(r.awaySeconds);
    Begin();
    scene.balloons->StartAdd();
    Seconds(0.5);
    EXPECT_EQ(Shown(), r.shownAfter) << r.awaySeconds;
    EXPECT_EQ(static_cast<int>(OnScreen().size()), r.shownAfter) << r.awaySeconds;
    EXPECT_EQ(PlayerManager::GetSerifBalloonCount(), r.shownAfter);
    if (r.shownAfter < 20) {
      Seconds(r.nextIn - 0.5 - 0.1);
      EXPECT_EQ(Shown(), r.shownAfter) << "too soon after " << r.awaySeconds;
      Seconds(0.2);
      EXPECT_EQ(Shown(), r.shownAfter + 1) << "late after " << r.awaySeconds;
    } else {
      EXPECT_TRUE(scene.balloons->IsMaxBalloon());
      Seconds(15);
      EXPECT_EQ(Shown(), 20);
    }
  }
}

TEST_F(BalloonLayerTest, AFingerOnABalloonGivesSixAndFreesItsPlaceAfterTheBurst) {
  Begin();
  scene.balloons->AddMaxBalloons(BalloonType::Serif);
  Seconds(0.5);
  ASSERT_TRUE(scene.balloons->IsMaxBalloon());
  const size_t freeBefore = scene.balloons->FreePositions().size();
  Balloon* b = OnScreen().front();
  TapBalloon(b->object());
  EXPECT_EQ(taps, std::vector<int>{6});
  EXPECT_FALSE(scene.balloons->IsMaxBalloon());
  EXPECT_EQ(PlayerManager::GetSerifBalloonCount(), 19);
  // A second finger on the bursting balloon counts nothing.
  TapMiddle(b->object());
  EXPECT_EQ(taps.size(), 1u);
  EXPECT_EQ(scene.balloons->FreePositions().size(), freeBefore);
  Seconds(0.3);
  EXPECT_EQ(scene.balloons->FreePositions().size(), freeBefore + 1);
  EXPECT_FALSE(b->object().activeSelf());
}

TEST_F(BalloonLayerTest, SavedBalloonsComeBackAfterARestart) {
  Begin();
  scene.balloons->AddBalloons(BalloonType::Serif, 5);
  scene.balloons->AddCallOutBalloon();
  Reopen();
  Begin();
  scene.balloons->StartAdd();
  Seconds(0.5);
  EXPECT_EQ(scene.balloons->GetSerifCount(), 5);
  EXPECT_EQ(scene.balloons->GetCallOutCount(), 1);
  EXPECT_EQ(OnScreen().size(), 6u);

  // The screen filled up after an episode, then closed at once.
  scene.balloons->AddMaxBalloons(BalloonType::Serif);
  Reopen();
  Begin();
  scene.balloons->StartAdd();
  Seconds(0.5);
  EXPECT_EQ(Shown(), 20);
}

TEST_F(BalloonLayerTest, AFeverAddsABalloonEveryFifthOfASecondAndEndsOnce) {
  Begin();
  scene.balloons->StartAddFever(2.0f);
  Seconds(0.1);
  for (int i = 0; i < 6; ++i) {
    Seconds(0.2);  // half way between two balloons
    EXPECT_EQ(Shown(), i + 1) << i;
  }
  EXPECT_EQ(scene.balloons->GetCallOutCount(), 2);  // call-out, line, line, call-out, line, line
  EXPECT_EQ(scene.balloons->GetSerifCount(), 4);
  Seconds(1.0);
  EXPECT_FALSE(scene.balloons->IsFever());
  EXPECT_EQ(feverEnds, 1);
  const int after = Shown();
  Seconds(1.0);
  EXPECT_EQ(Shown(), after) << "the layer pauses itself when the fever ends";
}

TEST_F(BalloonLayerTest, WithoutAFreePlaceNoBalloonIsAdded) {
  Begin();
  scene.balloons->AddMaxBalloons(BalloonType::Serif);
  // Twenty balloons burst at once: their places come back only when the bursts end, so the
  // ten still free are all there are.
  for (Balloon* b : OnScreen()) scene.balloons->TapBalloon(b->Type(), {0, 0});
  scene.balloons->AddBalloons(BalloonType::Serif, 20);
  EXPECT_EQ(Shown(), 10);
  EXPECT_TRUE(scene.balloons->FreePositions().empty());
  scene.balloons->AddCallOutBalloon();
  EXPECT_EQ(Shown(), 10);
  EXPECT_EQ(scene.balloons->GetCallOutCount(), 0);
}

}  // namespace
