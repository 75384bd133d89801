// The mini character at every stage: its body set, its face set, the clips its action table asks
// for, parts that really move, and the action loop as the home screen drives it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/object.h"
#include "storage/assets/json_manager.h"
#include "tests/home/balloons/home_life_test.h"

namespace {

class MiniCharacterTest : public HomeLifeTest {
 protected:
  // Looked up on each call instead of being kept, so after UpdateCharacter a test sees the current
  // figure. Initialize has to run first, since the result is dereferenced.
  MiniCharacter& Figure() { return *scene.mini->Character(); }
  // The path is relative to the Rig object and must name an existing part, because the lookup is
  // dereferenced unchecked.
  eng::Transform& Part(const std::string& path) {
    return Figure().object().Find("Rig/" + path)->transform();
  }
};

TEST_F(MiniCharacterTest, EveryStageWearsItsOwnSetAndHasEveryClipItsActionsName) {
  const eng::JsonValue& actions = *JsonManager::Instance().Load("MiniCharacterActions");
  struct Row {
    MiniCharaType type;
    const char* faceAtlas;
  } rows[] = {{MiniCharaType::Lv02, "Nelko"},   {MiniCharaType::Lv03, "Nelko"},
              {MiniCharaType::Lv04, "Nelko"},   {MiniCharaType::Lv05, "Nelko"},
              {MiniCharaType::Lv06A, "Nelko"},  {MiniCharaType::Lv06B, "Nelko"},
              {MiniCharaType::Lv07Aa, "Nelko"}, {MiniCharaType::Lv07Ab, "Nelko"},
              {MiniCharaType::Lv07Ba, "Nelko"}, {MiniCharaType::Lv07Bb, "Yorin"}};
  scene.mini->Initialize();
  for (const Row& r : rows) {
    // The enumerator's name doubles as the key into the action table and as the expected
    // StageName, so the three have to stay in step.
    const std::string name(eng::EnumName(r.type));
    scene.mini->UpdateCharacter(r.type);
    Frames(2);
    ASSERT_EQ(Figure().Type(), r.type);
    EXPECT_EQ(Figure().StageName(), name);
    eng::ClipPlayer* clips = Figure().Clips();
    ASSERT_TRUE(clips) << name;
    for (const char* kind : {"Wait", "Walk", "WaitAction", "TapAction"})
      for (const eng::JsonValue& a : actions[name][kind].Elements()) {
        // A length above zero serves as the proof that the clip exists in this stage's set.
        const std::string motion = a["motion"].ToString();
        EXPECT_GT(clips->ClipLength(motion), 0) << name << " " << kind << " " << motion;
        // Motion 10 comes in parts: the table names only the first, so its two follow-on clips are
        // checked here.
        if (motion == "10") {
          for (const char* more : {"10_2", "10_3"})
            EXPECT_GT(clips->ClipLength(more), 0) << name << " " << more;
        }
      }
    // These clips are required at every stage, whether or not the action table mentions them.
    for (const char* needed : {"1", "2", "4"})
      EXPECT_GT(clips->ClipLength(needed), 0) << name << " " << needed;
    // The face parts come from the stage's own face atlas.
    auto* eye = Figure().object().Find("Rig/torso/head/face0")->GetComponent<eng::SpriteRenderer>();
    ASSERT_TRUE(eye && eye->sprite()) << name;
    // rfind with position 0 is a starts-with check: the Yorin row expects sprites named mini02_,
    // the others mini01_.
    EXPECT_EQ(
        eye->sprite()->name.rfind(r.faceAtlas == std::string("Yorin") ? "mini02_" : "mini01_", 0),
        0u)
        << name << " " << eye->sprite()->name;
  }
}

TEST_F(MiniCharacterTest, WalkingSwingsTheJointsAndWaitingPutsThemBack) {
  scene.mini->Initialize();
  scene.mini->UpdateCharacter(MiniCharaType::Lv03);
  Figure().Walk(150, 0);
  // The bounds start inverted so that the first sample sets both.
  float lo = 1e9f, hi = -1e9f;
  // A single frame could catch the leg at any angle, so the swing is measured as the range over
  // forty frames.
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    const float r = Part("torso/leg_left").localRotation();
    lo = std::min(lo, r);
    hi = std::max(hi, r);
  }
  EXPECT_GT(hi - lo, 10) << "the legs swing while he walks";
  EXPECT_LT(Figure().transform().localScale().x, 0) << "mirrored to walk right";
  Figure().Stop();
  Frames(2);
  // Stop has to bring the joint back near rest, not leave it at the angle the walk had reached.
  EXPECT_NEAR(Part("torso/leg_left").localRotation(), 0, 3);
  EXPECT_EQ(Figure().Status(), MiniCharacter::MiniCharaStatus::None);
}

TEST_F(MiniCharacterTest, WalkingThreeHundredUnitsTakesThreeSecondsAndTheLoopGoesOn) {
  scene.mini->Initialize();
  scene.mini->UpdateCharacter(MiniCharaType::Lv04);
  Figure().transform().SetAnchoredPosition({-100, 0});
  // From -100 to 200 is 300 units, three seconds at 100 units a second; the returned time is a
  // quarter of a second longer than the movement.
  EXPECT_NEAR(Figure().Walk(200, 0), 3.25f, 1e-3);
  Seconds(1.5);
  // Halfway through, -100 + 1.5 * 100 = 50; the tolerance of 3 allows for about 0.03 seconds of
  // frame timing.
  EXPECT_NEAR(Figure().transform().anchoredPosition().x, 50, 3);
  Seconds(1.6);
  // At 3.1 seconds the movement is over though the returned 3.25 are not, and he must stand on the
  // target itself, hence the tight tolerance.
  EXPECT_NEAR(Figure().transform().anchoredPosition().x, 200, 1e-3);
}

TEST_F(MiniCharacterTest, ATapStopsTheWalkForATapActionAndAnotherOnlySparkles) {
  scene.mini->Initialize();
  scene.mini->UpdateCharacter(MiniCharaType::Lv05);
  scene.mini->StartLoopAction();
  // Idle, then the roll: keep going until he walks.
  for (int i = 0; i < 600 && Figure().Status() != MiniCharacter::MiniCharaStatus::Walk; ++i)
    Frames(1);
  ASSERT_EQ(Figure().Status(), MiniCharacter::MiniCharaStatus::Walk);
  Frames(10);
  const float x = Figure().transform().anchoredPosition().x;
  scene.mini->ConfirmTapAction();
  EXPECT_EQ(Figure().Status(), MiniCharacter::MiniCharaStatus::TapAction);
  // Kept for two later checks: that the second tap leaves this clip playing, and how long to wait
  // until it ends.
  const std::string clip = Figure().Clips()->currentState();
  EXPECT_EQ(Figure().Particle()->particleCount(), 4);
  Frames(10);
  EXPECT_FLOAT_EQ(Figure().transform().anchoredPosition().x, x) << "the walk stopped";
  scene.mini->ConfirmTapAction();
  EXPECT_EQ(Figure().Clips()->currentState(), clip) << "a second tap does not restart";
  // Only growth is asked for, as the exact count after ten frames is not the point: the second tap
  // must add sparkles without a new action.
  EXPECT_GT(Figure().Particle()->particleCount(), 4);
  // The extra 0.1 seconds carries the test past the clip's end, where the loop has to resume by
  // itself with a wait.
  Seconds(Figure().Clips()->ClipLength(clip) + 0.1);
  EXPECT_EQ(Figure().Status(), MiniCharacter::MiniCharaStatus::Wait);
}

TEST_F(MiniCharacterTest, TheTutorialFigureStandsStillUntilTheFirstLevelIsRead) {
  scene.mini->Initialize();  // a new game: the tutorial's figure
  Frames(2);
  EXPECT_EQ(Figure().Type(), MiniCharaType::Lv01);
  // Both calls are made on purpose at the tutorial stage: the tap still gives its four sparkles,
  // but neither may start an action, so the status is still None four seconds later.
  scene.mini->StartLoopAction();
  scene.mini->ConfirmTapAction();
  EXPECT_EQ(Figure().Particle()->particleCount(), 4);
  Seconds(4);
  EXPECT_EQ(Figure().Status(), MiniCharacter::MiniCharaStatus::None);
  scene.mini->UpdateCharacter(MiniCharaType::Lv02);
  Frames(2);
  EXPECT_EQ(Figure().StageName(), "Lv02");
  // The loop is started again after the change of figure, and a single frame is then enough for
  // the status to leave None.
  scene.mini->StartLoopAction();
  Frames(1);
  EXPECT_NE(Figure().Status(), MiniCharacter::MiniCharaStatus::None);
}

}  // namespace
