// The home tutorial played by a finger: taps on the text, on balloons and on the call-out button
// take a new player through the steps in order, every balloon gives 3 EXP, the end is reported
// once, and a game closed in the middle runs the tutorial again from its start.
#include <gtest/gtest.h>

#include <vector>

#include "home/balloons/balloon.h"
#include "home/exp/exp_manager.h"
#include "home/tutorial/home_tutorial.h"
#include "story/progress/story_manager.h"
#include "tests/home/balloons/home_life_test.h"

namespace {

class HomeTutorialTest : public HomeLifeTest {
 protected:
  // What the home screen does before it hands over: its pieces ready, its call-out gauge wired.
  void Begin() {
    steps.clear();
    finished = 0;
    scene.mini->Initialize();
    scene.balloons->Initialize({}, {}, nullptr);
    scene.balloons->UpdateBalloon(MiniCharaType::Lv01);
    scene.effects->Initialized();
    ExpManager::ResetExp(false);
    scene.callOut->SetInteractable(false);
    // The home screen's gauge brings a tutorial call-out balloon after fifteen presses.
    scene.callOut->OnClick(scene.callOut, [this] {
      if (++presses % 15 == 0) scene.balloons->AddTutorialBalloon(BalloonType::CallOut);
    });
    tutorial = HomeTutorial::Create(scene.screen, scene.callOut, scene.footer, scene.balloons,
                                    scene.effects, scene.mini, [this] {
                                      ++finished;
                                      unlockedAtFinish =
                                          StoryManager::IsUnlockStory(StoryBranch::tutorial);
                                    });
    ASSERT_TRUE(tutorial);
    tutorial->StartScenario();
  }
  void Watch(int frames) {
    for (int i = 0; i < frames && tutorial; ++i) {
      Frames(1);
      if (tutorial && (steps.empty() || steps.back() != tutorial->Progress()) &&
          tutorial->Progress() >= 0)
        steps.push_back(tutorial->Progress());
    }
  }
  // Taps the text on until the tutorial reaches a step (or gives up after many taps).
  void TalkUntil(int step) {
    for (int i = 0; i < 80 && tutorial->Progress() < step; ++i) {
      TapAt({0, -150});
      Watch(20);
    }
    Watch(60);  // the hand-over's delays
    ASSERT_EQ(tutorial->Progress(), step);
  }
  std::vector<Balloon*> Balloons() {
    std::vector<Balloon*> out;
    for (Balloon* b : scene.balloons->object().GetComponentsInChildren<Balloon>())
      if (b->object().activeInHierarchy()) out.push_back(b);
    return out;
  }
  void TapBalloons(int count) {
    for (int i = 0; i < count; ++i) {
      auto shown = Balloons();
      ASSERT_FALSE(shown.empty());
      TapBalloon(shown.front()->object());
      Watch(20);
    }
  }

  eng::Ref<HomeTutorial> tutorial;
  std::vector<int> steps;
  int finished = 0;
  bool unlockedAtFinish = false;
  int presses = 0;
};

TEST_F(HomeTutorialTest, ANewPlayerGoesThroughEveryStepByTaps) {
  Begin();
  Watch(200);  // the cover fades, the first cell hands over on its own
  TalkUntil(2);
  // The finger points at the first balloon; taps elsewhere do nothing now.
  TapAt({0, -150});
  Watch(10);
  EXPECT_EQ(tutorial->Progress(), 2);
  TapBalloons(1);
  EXPECT_EQ(ExpManager::GetExp(), 3);
  TalkUntil(4);
  for (int i = 0; i < 15; ++i) {
    TapObject(scene.callOut->object());
    Watch(2);
  }
  Watch(90);
  EXPECT_FALSE(scene.callOut->interactable());
  TalkUntil(6);
  TapBalloons(1);
  TalkUntil(8);
  EXPECT_EQ(Balloons().size(), 10u);
  TapBalloons(9);
  EXPECT_EQ(tutorial->Progress(), 8) << "one balloon is still there";
  TapBalloons(1);
  EXPECT_EQ(ExpManager::GetExp(), 36) << "twelve balloons of 3 EXP";
  TalkUntil(10);
  for (int i = 0; i < 10; ++i) {
    TapAt({0, -150});
    Watch(30);
  }
  Seconds(4);
  EXPECT_EQ(finished, 1) << "the end is reported once";
  EXPECT_TRUE(unlockedAtFinish) << "the unlock is saved before the home moves on";
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_TRUE(Balloons().empty());
}

TEST_F(HomeTutorialTest, AGameClosedInTheMiddleRunsTheTutorialAgainFromItsStart) {
  // Talk, balloons and the call-out up to the step of the ten balloons.
  auto toTheTenBalloons = [this] {
    Watch(200);
    TalkUntil(2);
    TapBalloons(1);
    TalkUntil(4);
    for (int i = 0; i < 15; ++i) TapObject(scene.callOut->object());
    TalkUntil(6);
    TapBalloons(1);
    TalkUntil(8);
  };
  Begin();
  toTheTenBalloons();
  TapBalloons(3);
  ASSERT_EQ(finished, 0);

  Reopen();
  presses = 0;
  Begin();
  EXPECT_EQ(ExpManager::GetExp(), 0);
  toTheTenBalloons();
  EXPECT_EQ(Balloons().size(), 10u) << "the interrupted run's balloons are not shown";
  TapBalloons(10);
  TalkUntil(10);
  Seconds(4);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(ExpManager::GetExp(), 36);
}

}  // namespace
