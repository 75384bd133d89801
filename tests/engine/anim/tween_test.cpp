/*
 * Checks tweens and sequences by moving a box along x and reading its position after a known
 * amount of time. Most tests use a linear move from 0 to 100 over one second in frames of 0.1 s,
 * so each frame is worth 10 units and the expected numbers can be worked out by hand. Each tween
 * or sequence first gets one frame in which it begins without advancing, and the time counted in a
 * test starts after that. Handles and string ids then serve to kill, pause, seek or restart what
 * is running.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/tween.h"
#include "engine/core/enum.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine_fixture.h"

namespace eng::testing {
namespace {

using namespace std::chrono_literals;

class TweenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    owner = CreateObject("owner");
    box = CreateObject("box");
  }
  float X() const { return box->transform().localPosition().x; }
  // Linear easing replaces the default ease, so the position is proportional to the elapsed time.
  TweenSpec MoveX(float to, float seconds) {
    return box->transform().MoveLocalX(to, Seconds(seconds)).Ease(Ease::Linear);
  }
  // The first frame after starting begins a tween (start value taken, no time passes); frames
  // of 0.1 s follow.
  void Begin() { Frames(1, 0.1); }
  void Tenths(int n) { Frames(n, 0.1); }
  Object* owner = nullptr;
  Object* box = nullptr;
};

// Half way, out-quad gives 1 - 0.5 * 0.5 = 0.75, hence 75. The three extra frames past the end
// would raise the count if completion fired again.
TEST_F(TweenTest, RunsOverItsDurationWithTheDefaultEaseAndCompletesOnce) {
  int completed = 0;
  Tween(owner, box->transform().MoveLocalX(100, 1s)).OnComplete([&] { ++completed; });
  Begin();
  EXPECT_FLOAT_EQ(X(), 0);
  Tenths(5);
  EXPECT_NEAR(X(), 75, 1e-3);  // out-quad at one half
  Tenths(5);
  EXPECT_FLOAT_EQ(X(), 100);
  Tenths(3);
  EXPECT_EQ(completed, 1);
}

// The frame that begins the tween also ends it, so the target is reached and OnComplete has fired
// with no further frame.
TEST_F(TweenTest, AZeroOrNegativeDurationEndsAtTheTargetAtOnce) {
  bool done = false;
  Tween(owner, box->transform().MoveLocalX(40, -1s)).OnComplete([&] { done = true; });
  Begin();
  EXPECT_FLOAT_EQ(X(), 40);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, NamedEases) {
  struct Case {
    Ease ease;
    float atHalf;
  };
  const Case cases[] = {
      {Ease::Linear, 0.5f},      {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f},   {Ease::InCubic, 0.125f},      {Ease::OutCubic, 0.875f},
      {Ease::InSine, 0.29289f},  {Ease::OutSine, 0.70711f},    {Ease::InExpo, 0.03125f},
      {Ease::OutExpo, 0.96875f}, {Ease::OutBounce, 0.765625f}, {Ease::InBack, -0.0876975f},
      {Ease::InOutCubic, 0.5f},  {Ease::InCirc, 0.133975f},    {Ease::OutQuint, 0.96875f},
  };
  for (auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-4) << int(c.ease);
  // Walks the eases by number up to Flash, so one added after Flash would not be covered. Even
  // eases that overshoot on the way, such as InBack, must start at exactly 0 and end at exactly 1.
  for (int e = 0; e <= int(Ease::Flash); ++e) {
    EXPECT_FLOAT_EQ(Evaluate(Ease(e), 0), 0) << e;
    EXPECT_FLOAT_EQ(Evaluate(Ease(e), 1), 1) << e;
  }
  // In-out eases are symmetric about the middle.
  for (Ease e : {Ease::InOutSine, Ease::InOutQuart, Ease::InOutExpo, Ease::InOutBack})
    EXPECT_NEAR(Evaluate(e, 0.3f) + Evaluate(e, 0.7f), 1, 1e-4) << int(e);
}

// After 13 tenths a yoyo is 0.3 s into its way back, at 70. After 52, five loops are over and the
// sixth is on its way back, at 80. An incremental loop starts where the last one ended, so 15
// tenths give 100 + 50. Finished cases run one frame past their end, so the summed steps need not
// hit it exactly.
TEST_F(TweenTest, LoopsDelaysAndDirections) {
  struct Case {
    const char* what;
    int loops;
    LoopType type;
    float delay;
    int tenths;
    float x;
    bool alive;
  };
  const Case cases[] = {
      {"restart, mid second loop", 2, LoopType::Restart, 0, 15, 50, true},
      {"restart, done", 2, LoopType::Restart, 0, 21, 100, false},
      {"yoyo, on the way back", 2, LoopType::Yoyo, 0, 13, 70, true},
      {"yoyo, done back home", 2, LoopType::Yoyo, 0, 21, 0, false},
      {"incremental, second loop", 3, LoopType::Incremental, 0, 15, 150, true},
      {"incremental, done", 3, LoopType::Incremental, 0, 31, 300, false},
      {"endless yoyo", -1, LoopType::Yoyo, 0, 52, 80, true},
      {"delay holds the start", 1, LoopType::Restart, 0.5f, 4, 0, true},
      {"delay then runs", 1, LoopType::Restart, 0.5f, 8, 30, true},
  };
  for (auto& c : cases) {
    // The start value is taken from the box when the tween begins, so each case has to put it back
    // at 0.
    box->transform().SetLocalPosition({});
    auto h = Tween(owner, MoveX(100, 1)).Loops(c.loops, c.type).Delay(Seconds(c.delay));
    Begin();
    Tenths(c.tenths);
    EXPECT_NEAR(X(), c.x, 1e-3) << c.what;
    EXPECT_EQ(h.Alive(), c.alive) << c.what;
    // Some cases are still alive here, one of them endless, and would go on moving the box during
    // the next case.
    h.Kill();
  }
}

// A plain kill leaves the box where it was, at 30, and fires OnKill alone. A kill with completion
// jumps to the target and fires both callbacks. The return value counts the tweens killed, so
// asking again for an id that is gone gives 0.
TEST_F(TweenTest, IdsKillWithAndWithoutCompletion) {
  int completed = 0, killed = 0;
  auto count = [&](TweenHandle h) { h.OnComplete([&] { ++completed; }).OnKill([&] { ++killed; }); };
  count(Tween(owner, MoveX(100, 1)).Id("move"));
  Begin();
  Tenths(3);
  EXPECT_TRUE(Tweens::IsTweening("move"));
  EXPECT_EQ(Tweens::Kill("move"), 1);
  EXPECT_FALSE(Tweens::IsTweening("move"));
  EXPECT_NEAR(X(), 30, 1e-3);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(killed, 1);

  count(Tween(owner, MoveX(0, 1)).Id("back"));
  Begin();
  EXPECT_EQ(Tweens::Kill("back", /*complete=*/true), 1);
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(killed, 2);
  EXPECT_EQ(Tweens::Kill("back"), 0);

  // A delayed call with an id, killed before it fires.
  bool fired = false;
  DelayedCall(owner, 1s, [&] { fired = true; }).Id("HighLow");
  Tenths(5);
  Tweens::Kill("HighLow");
  Tenths(10);
  EXPECT_FALSE(fired);
}

// The moves take 0 to 1 s and 1 to 2 s, the pause lasts to 2.5 s, and Insert places its item at
// 0.5 s from the start. At 1.5 s the box is half way from 100 to 50, at 75. Had the second move
// kept the 0 from creation, it would be at 25.
TEST_F(TweenTest, SequenceItemsTakeTheirStartValueWhenTheyBegin) {
  Object* other = CreateObject("other");
  std::vector<std::string> calls;
  Sequence(owner)
      .Append(MoveX(100, 1))
      .Join(other->transform().ScaleTo(3, 1s).Ease(Ease::Linear))
      .Then([&] { calls.push_back("middle"); })
      .Append(MoveX(50, 1))  // begins at 100, not at the 0 it had when the sequence was made
      .Wait(0.5s)
      .Insert(0.5s, other->transform().MoveLocalY(10, 0s))
      .Then([&] { calls.push_back("end"); });
  Begin();
  Tenths(5);
  EXPECT_NEAR(X(), 50, 1e-3);
  EXPECT_NEAR(other->transform().localScale().x, 2, 1e-3);
  EXPECT_FLOAT_EQ(other->transform().localPosition().y, 10);
  Tenths(10);
  EXPECT_NEAR(X(), 75, 1e-3);
  EXPECT_EQ(calls, (std::vector<std::string>{"middle"}));
  Tenths(11);
  EXPECT_FLOAT_EQ(X(), 50);
  EXPECT_EQ(calls, (std::vector<std::string>{"middle", "end"}));
}

// One loop lasts 0.1 s, so a 0.15 s frame ends the first and enters the second. The 0.5 s frame
// covers all that is left, and no callback may be lost although several loops fall into one frame.
TEST_F(TweenTest, CallbacksAtTheEndOfALoopFireInEveryLoop) {
  int flashes = 0, ends = 0;
  Sequence(owner).Then([&] { ++flashes; }).Wait(0.1s).Then([&] { ++ends; }).Loops(3);
  Begin();
  Frames(1, 0.15);
  EXPECT_EQ(flashes, 2);
  EXPECT_EQ(ends, 1);
  Frames(1, 0.5);
  EXPECT_EQ(flashes, 3);
  EXPECT_EQ(ends, 3);
}

// Prepend shifts the rest back by a second, so the box goes to -10, then 10, then 30. At 3.5 s the
// second loop is half way from 0 to -10, at -5, whereas a start value taken anew at 30 would give
// 10. Duration is the length of one loop, 3 s, not of both.
TEST_F(TweenTest, NestedSequencesPrependAndRestartingLoops) {
  auto inner = Sequence(owner).Append(MoveX(10, 1));
  auto outer = Sequence(owner).Append(inner).Append(MoveX(30, 1)).Prepend(MoveX(-10, 1));
  outer.Loops(2);
  Begin();
  Tenths(10);
  EXPECT_NEAR(X(), -10, 1e-3);
  Tenths(10);
  EXPECT_NEAR(X(), 10, 1e-3);
  Tenths(15);
  // The second loop replays every item from the start value it took in the first.
  EXPECT_NEAR(X(), -5, 1e-3);
  EXPECT_FLOAT_EQ(outer.Duration(), 3);
}

TEST_F(TweenTest, RestartGotoPauseAndRealTime) {
  auto h = Tween(owner, MoveX(100, 1));
  Begin();
  Tenths(5);
  h.Goto(0.2s);
  EXPECT_NEAR(X(), 20, 1e-3);
  Tenths(5);
  EXPECT_NEAR(X(), 20, 1e-3) << "Goto without play pauses";
  h.Play();
  Tenths(2);
  EXPECT_NEAR(X(), 40, 1e-3);
  // Restart goes back to the start value and keeps playing, so no Play is needed before the next
  // frames count.
  h.Restart();
  EXPECT_NEAR(X(), 0, 1e-3);
  Tenths(3);
  EXPECT_NEAR(X(), 30, 1e-3);
  h.Kill();

  box->transform().SetLocalPosition({});
  Object* other = CreateObject("other");
  // With scaled time standing still, the frames advance just the tween marked RealTime.
  Time::SetTimeScale(0);
  Tween(owner, MoveX(100, 1));
  Tween(owner, other->transform().MoveLocalX(100, 1s).Ease(Ease::Linear)).RealTime();
  Begin();
  Tenths(5);
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_NEAR(other->transform().localPosition().x, 50, 1e-3);
}

// From -350 the shorter way to -360 is 10 degrees down, through -355, and the angle ends at -360,
// not at the equal 0. From 0 to 360 the shorter way would be no turn at all, so a full turn needs
// beyond360.
TEST_F(TweenTest, RotateToTakesTheShorterWayUnlessTold) {
  box->transform().SetLocalRotation(-350);
  Tween(owner, box->transform().RotateTo(-360, 1s).Ease(Ease::Linear));
  Begin();
  Tenths(5);
  EXPECT_NEAR(box->transform().localRotation(), -355, 1e-3);
  Tenths(5);
  EXPECT_FLOAT_EQ(box->transform().localRotation(), -360);
  box->transform().SetLocalRotation(0);
  Tween(owner, box->transform().RotateTo(360, 1s, /*beyond360=*/true).Ease(Ease::Linear));
  Begin();
  Tenths(5);
  EXPECT_NEAR(box->transform().localRotation(), 180, 1e-3);
}

}  // namespace
}  // namespace eng::testing
