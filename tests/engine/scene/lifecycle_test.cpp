/*
 * Records the order in which components receive their lifecycle calls, and checks when objects are
 * destroyed, how fixed steps follow scaled time, and how long engine globals live. Recorder
 * components write "name.Event" lines into the fixture's journal through a static pointer. Tests
 * cause an event or run frames, then take the journal and compare it.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine_fixture.h"
#include "recorder.h"

namespace eng::testing {
namespace {

class LifecycleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Recorder::journal = &journal;
  }
  // The engine goes down first, while the journal can still receive calls; only then is the static
  // pointer cleared, so it does not outlive the fixture.
  void TearDown() override {
    EngineTest::TearDown();
    Recorder::journal = nullptr;
  }
  Recorder* Make(const std::string& label, Object* parent = nullptr) {
    Object* o = CreateObject(label, parent);
    return o->AddComponent<Recorder>();
  }
  // Taking the journal also empties it, so a check sees just the events since the last Take.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
  std::vector<std::string> journal;
};

TEST_F(LifecycleTest, AwakeAndOnEnableRunInsideTheCallStartBeforeTheFirstFrame) {
  Object* o = CreateObject("a");
  auto* r = o->AddComponent<Recorder>();
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  r->logUpdates = true;
  engine->Frame(1.0 / 60);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
  engine->Frame(1.0 / 60);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.Update", "a.LateUpdate"}));
}

// Nothing is logged under an inactive parent, even when frames pass. Awake comes once, at the
// first activation; a later switch off and on gives only OnDisable and OnEnable, and Start waits
// for the next frame.
TEST_F(LifecycleTest, InactiveObjectsWakeAtTheirFirstActivation) {
  Object* parent = CreateObject("p");
  parent->SetActive(false);
  Make("child", parent);
  EXPECT_TRUE(Take().empty());
  Frames(2);
  EXPECT_TRUE(Take().empty());
  parent->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"child.OnDisable", "child.OnEnable"}));
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"child.Start"}));
}

TEST_F(LifecycleTest, DeactivatingAParentReachesOnlyChildrenThatWereActive) {
  auto* a = Make("a");
  auto* b = Make("b", &a->object());
  auto* c = Make("c", &a->object());
  // c is switched off on its own account, so it stays silent when a goes off and is not enabled
  // when a returns.
  c->object().SetActive(false);
  Take();
  a->object().SetActive(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnDisable", "b.OnDisable"}));
  EXPECT_FALSE(b->object().activeInHierarchy());
  EXPECT_TRUE(b->object().activeSelf());
  a->object().SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnEnable", "b.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  auto* a = Make("a");
  auto* b = Make("b", &a->object());
  Ref<Object> ref(&a->object());
  // Gets Start out of the way, so that the journal below holds only what Destroy causes.
  Frames(1);
  Take();
  Destroy(&a->object());
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnDisable", "b.OnDisable"}));
  // Still there, and still among the roots, until the frame ends.
  EXPECT_TRUE(ref);
  EXPECT_TRUE(a->object().destroyed());
  EXPECT_EQ(SceneManager::Active().roots().size(), 1u);
  EXPECT_EQ(a->object().childCount(), 1);
  b->logUpdates = true;
  engine->Frame(1.0 / 60);
  auto log = Take();
  // The two entries are the OnDestroy calls, whose order is left open; an update of b would add
  // more.
  EXPECT_EQ(log.size(), 2u) << "a doomed object gets no more updates";
  EXPECT_NE(std::find(log.begin(), log.end(), "a.OnDestroy"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "b.OnDestroy"), log.end());
  EXPECT_FALSE(ref);
  EXPECT_TRUE(SceneManager::Active().roots().empty());
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
  auto* a = Make("a");
  // The object is kept by reference because a is gone after the frame.
  Object& o = a->object();
  Destroy(a);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnDestroy"}));
  EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(o.Alive());
}

TEST_F(LifecycleTest, FixedUpdateRunsOnTheFixedStepOfScaledTime) {
  auto* a = Make("a");
  Frames(1);  // Start
  int start = a->fixedUpdates;
  Step(1.0);
  // 50 runs in one second mean a fixed step of 0.02 s. At time scale 0.5 the same second holds 0.5
  // / 0.02 = 25.
  EXPECT_EQ(a->fixedUpdates - start, 50);
  Time::SetTimeScale(0.5f);
  start = a->fixedUpdates;
  Step(1.0);
  EXPECT_EQ(a->fixedUpdates - start, 25);
  EXPECT_NEAR(Time::deltaTime(), 0.5f / 60, 1e-6);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 1.f / 60, 1e-6);
}

TEST_F(LifecycleTest, PauseReachesEveryAwakeComponent) {
  Make("a");
  Take();
  engine->SetPaused(true);
  // Repeating the current state must not send a second Pause.
  engine->SetPaused(true);
  engine->SetPaused(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.Pause", "a.Resume"}));
}

TEST_F(LifecycleTest, GlobalsLiveAsLongAsTheirEngine) {
  struct Counter {
    int n = 0;
  };
  engine->Global<Counter>().n = 3;
  EXPECT_EQ(engine->Global<Counter>().n, 3);
  // Assigning alone would build the new engine before the old one is destroyed; the reset keeps
  // them from overlapping.
  engine.reset();
  engine = std::make_unique<Engine>(Platform{});
  EXPECT_EQ(engine->Global<Counter>().n, 0);
}

}  // namespace
}  // namespace eng::testing
