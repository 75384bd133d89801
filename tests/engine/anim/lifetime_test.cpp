// An object destroyed while a tween, a routine, a subscription and a delayed call are pending is
// touched by none of them afterwards. Under ASan a touch is a use after free.
#include <gtest/gtest.h>

#include "engine/anim/routine.h"
#include "engine/anim/tween.h"
#include "engine/core/observable.h"
#include "engine/core/stream.h"
#include "engine/scene/object.h"
#include "engine_fixture.h"

namespace eng::testing {
namespace {

using namespace std::chrono_literals;

// One component that owns every kind of pending work at once. Its callbacks write to its own
// ticks, while the routine also writes through outside, so a test can still read the count after
// the component is gone.
class Busy : public Component {
  ENG_COMPONENT(Busy, Component)
 public:
  int ticks = 0;
  int* outside = nullptr;  // written only through this, so a touch after free is seen by ASan

  // Every item is owned by this component, but the tween moves target, a different object. Target
  // outlives the owner, so its position shows whether the tween went on.
  void Begin(ObservableValue<int>& value, Stream& stream, Object& target) {
    Tween(this, target.transform().MoveLocalX(100, 2s)).OnComplete([this] { ++ticks; });
    DelayedCall(this, 1s, [this] { ++ticks; });
    value.Subscribe(this, [this](const int& v) { ticks += v; });
    stream.Subscribe(this, [this] { ++ticks; });
    StartRoutine(this, Loop());
  }
  Routine Loop() {
    while (true) {
      co_await Wait(0.1s);
      ++ticks;
      ++*outside;
    }
  }
  ENG_NO_FIELDS
};

class LifetimeTest : public EngineTest {};

TEST_F(LifetimeTest, ADestroyedOwnerIsTouchedByNothingItStarted) {
  ObservableValue<int> value(0);
  Stream stream;
  int routineSteps = 0;
  Object* target = CreateObject("target");
  Object* owner = CreateObject("owner");
  auto* busy = owner->AddComponent<Busy>();
  busy->outside = &routineSteps;
  busy->Begin(value, stream, *target);
  // Half a second lets the routine tick several times but leaves the 2 s tween and the 1 s call
  // unfinished, so both are still pending at Destroy.
  Step(0.5);
  EXPECT_GT(routineSteps, 0);
  EXPECT_GT(target->transform().localPosition().x, 0);
  Destroy(owner);
  // The baselines are read after this frame, so whatever happens in the frame of the destruction
  // itself is not counted as a late touch.
  Frames(1);
  int stepsAtDeath = routineSteps;
  float xAtDeath = target->transform().localPosition().x;
  value.SetValue(5);
  stream.Emit();
  // Three seconds outlast what was left of the tween and of the delayed call.
  Step(3);
  EXPECT_EQ(routineSteps, stepsAtDeath);
  EXPECT_EQ(target->transform().localPosition().x, xAtDeath) << "the tween ended with its owner";
  EXPECT_EQ(value.SubscriberCount(), 0);
}

TEST_F(LifetimeTest, ATweenEndsWithItsTarget) {
  Object* owner = CreateObject("owner");
  Object* target = CreateObject("target");
  bool completed = false;
  auto h =
      Tween(owner, target->transform().MoveLocalY(10, 1s)).OnComplete([&] { completed = true; });
  // Destroy comes 0.25 s into a 1 s tween. The 2 s that follow would finish it, so completed
  // staying false shows that it ended without completing.
  Step(0.25);
  Destroy(target);
  Step(2);
  EXPECT_FALSE(h.Alive());
  EXPECT_FALSE(completed);
}

TEST_F(LifetimeTest, DeactivationStopsRoutinesButNotTweens) {
  int steps = 0;
  Object* owner = CreateObject("owner");
  auto* busy = owner->AddComponent<Busy>();
  busy->outside = &steps;
  auto routine = StartRoutine(busy, busy->Loop());
  auto tween = Tween(busy, owner->transform().MoveLocalX(100, 1s));
  Step(0.5);
  owner->SetActive(false);
  EXPECT_FALSE(routine.Running());
  int stepsThen = steps;
  Step(1);
  EXPECT_EQ(steps, stepsThen);
  // The tween ran 0.5 s before the deactivation and had 1 s after it, so it reaches its end
  // although the object is inactive.
  EXPECT_FLOAT_EQ(owner->transform().localPosition().x, 100);
}

}  // namespace
}  // namespace eng::testing
