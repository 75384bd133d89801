/*
 * Runs coroutine routines on a component and checks when each kind of wait lets them go on, and
 * what ends them. A routine appends to the component's log at each stage, and the tests drive the
 * engine frame by frame and compare the log with what should have happened by then. Because some
 * entries carry the frame number, a wait that is one frame too long or too short changes the text
 * and fails the test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/anim/routine.h"
#include "engine/anim/tween.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine_fixture.h"

namespace eng::testing {
namespace {

using namespace std::chrono_literals;

class Script : public Component {
  ENG_COMPONENT(Script, Component)
 public:
  std::vector<std::string> log;
  bool ready = false;
  TweenHandle tween;
  RoutineHandle other;

  Routine Waits() {
    log.push_back("start");
    co_await NextFrame();
    log.push_back("frame " + std::to_string(Time::frameCount()));
    co_await Wait(1s);
    log.push_back("scaled " + std::to_string(Time::frameCount()));
    co_await WaitRealtime(0.5s);
    log.push_back("real " + std::to_string(Time::frameCount()));
    co_await WaitUntil([this] { return ready; });
    log.push_back("ready");
  }
  Routine Fixed() {
    for (int i = 0; i < 3; ++i) {
      co_await WaitFixed();
      log.push_back("fixed");
    }
  }
  // The handle in tween is read as soon as the routine starts, so it must be set before
  // StartRoutine. The one in other is read only after the tween has ended.
  Routine AwaitOthers() {
    co_await WaitFor(tween);
    log.push_back("tween done");
    co_await WaitFor(other);
    log.push_back("routine done");
  }
  Routine Short() {
    co_await Wait(0.2s);
    log.push_back("short");
  }
  Routine StopsItself() {
    log.push_back("before");
    co_await NextFrame();
    // Stopping does not unwind the body at this point. The code runs on to the next co_await, and
    // from there it is not resumed.
    StopAllRoutines(this);
    co_await NextFrame();
    log.push_back("never");
  }
  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }
  ENG_NO_FIELDS
};

class RoutineTest : public EngineTest {
 protected:
  // The base SetUp creates the engine, so it has to run before the object is made.
  void SetUp() override {
    EngineTest::SetUp();
    script = CreateObject("s")->AddComponent<Script>();
  }
  Script* script = nullptr;
};

// Frame 1 ends NextFrame and starts the 1 s wait. At half speed that takes 120 frames, so it ends
// in frame 121, and 0.5 s of real time is 30 frames more, which gives 151. WaitUntil then holds
// through three frames until ready is set and ends in the next one.
TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenWaitsAsTold) {
  auto h = StartRoutine(script, script->Waits());
  EXPECT_EQ(script->log, (std::vector<std::string>{"start"}));
  Frames(1);  // frame 1
  EXPECT_EQ(script->log.back(), "frame 1");
  Time::SetTimeScale(0.5f);
  Frames(119);  // 1 s of scaled time at half speed takes 120 frames of 1/60 s
  EXPECT_EQ(script->log.size(), 2u);
  Frames(1);
  EXPECT_EQ(script->log.back(), "scaled 121");
  Time::SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(script->log.back(), "real 151") << "real time runs while scaled time stands";
  Frames(3);
  EXPECT_TRUE(h.Running());
  script->ready = true;
  Frames(1);
  EXPECT_EQ(script->log.back(), "ready");
  EXPECT_FALSE(h.Running());
}

// Each wait takes one fixed step, so a single 0.05 s frame can resume the routine twice. The
// routine logs three times in all, so further fixed steps in the second frame add nothing.
TEST_F(RoutineTest, FixedWaitsFollowTheFixedStep) {
  StartRoutine(script, script->Fixed());
  Frames(1, 0.05);  // two fixed steps
  EXPECT_EQ(script->log.size(), 2u);
  Frames(1, 0.05);
  EXPECT_EQ(script->log.size(), 3u);
}

// The short routine ends at 0.2 s and the tween at 0.5 s. By the time the waiting routine reaches
// WaitFor(other), that routine is long over, and the wait must pass instead of blocking.
TEST_F(RoutineTest, WaitsForATweenAndAnotherRoutine) {
  script->tween = DelayedCall(script, 0.5s, [] {});
  script->other = StartRoutine(script, script->Short());
  StartRoutine(script, script->AwaitOthers());
  Step(0.3);
  EXPECT_EQ(script->log, (std::vector<std::string>{"short"}));
  Step(0.3);
  EXPECT_EQ(script->log, (std::vector<std::string>{"short", "tween done", "routine done"}));
}

TEST_F(RoutineTest, StopsItselfFromInsideAndOthersFromOutside) {
  auto self = StartRoutine(script, script->StopsItself());
  auto waits = StartRoutine(script, script->Waits());
  Frames(3);
  EXPECT_FALSE(self.Running());
  EXPECT_FALSE(waits.Running()) << "StopAllRoutines ends every routine of the component";
  EXPECT_EQ(std::count(script->log.begin(), script->log.end(), "never"), 0);
  auto again = StartRoutine(script, script->Waits());
  again.Stop();
  EXPECT_FALSE(again.Running());
}

// TakeProblems also empties the list, without which TearDown would fail the test for the expected
// error.
TEST_F(RoutineTest, AThrowingRoutineEndsWithAnError) {
  auto h = StartRoutine(script, script->Throws());
  Frames(2);
  EXPECT_FALSE(h.Running());
  auto seen = TakeProblems();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].find("boom"), std::string::npos);
}

// The empty log shows that not even the part before the first wait ran. The refusal is a warning,
// not a problem, so TearDown does not fail on it.
TEST_F(RoutineTest, AnInactiveObjectStartsNoRoutine) {
  script->object().SetActive(false);
  auto h = StartRoutine(script, script->Waits());
  EXPECT_FALSE(h.Running());
  EXPECT_TRUE(script->log.empty());
  EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
}  // namespace eng::testing
