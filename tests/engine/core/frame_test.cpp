/*
 * Checks what one engine frame does and in which order, by letting a frame system and the
 * components' hooks write into the same log. It also checks the counters that tell whether
 * anything changed, and how a very long frame is turned into scaled and real time.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_graph.h"
#include "engine_fixture.h"
#include "recorder.h"

namespace eng::testing {
namespace {

// Notes what the frame hands it, and when, against the components' hooks.
class Probe : public FrameSystem {
 public:
  explicit Probe(std::vector<std::string>& log) : log_(log) {}
  void OnInput(const InputEvent& e) override {
    if (auto* d = std::get_if<PointerDown>(&e)) log_.push_back("down " + std::to_string(int(d->x)));
  }
  void BeforeUpdate() override { log_.push_back("before"); }
  void Layout() override { log_.push_back("layout"); }

 private:
  std::vector<std::string>& log_;
};

class FrameTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Recorder::journal = &log;
  }
  // The journal is let go after the base has torn down, so a hook that runs during teardown still
  // has a live log to write to.
  void TearDown() override {
    EngineTest::TearDown();
    Recorder::journal = nullptr;
  }
  std::vector<std::string> log;
};

TEST_F(FrameTest, SystemsSeeInputFirstAndLayOutLast) {
  engine->AddSystem(std::make_unique<Probe>(log));
  Object* o = CreateObject("r");
  o->AddComponent<Recorder>()->logUpdates = true;
  engine->Input(PointerDown{12, 30});
  // The log is emptied after Input, yet "down 12" is expected below: the press waits for the frame
  // and is handed out ahead of BeforeUpdate.
  log.clear();
  engine->Frame(1.0 / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"down 12", "before", "r.Start", "r.Update",
                                           "r.LateUpdate", "layout"}));
  log.clear();
  Destroy(o);
  engine->Frame(1.0 / 60);
  // OnDisable is logged ahead of BeforeUpdate, while OnDestroy waits until after it; the destroyed
  // object gets no further Update.
  EXPECT_EQ(log, (std::vector<std::string>{"r.OnDisable", "before", "r.OnDestroy", "layout"}));
}

TEST_F(FrameTest, TheChangeCountersMoveOnlyWhenSomethingChanged) {
  Object* o = CreateObject("o");
  // One frame lets the new object settle before the counters are read.
  Frames(1);
  const SceneGraph& scenes = engine->scenes();
  uint64_t v = scenes.version(), m = scenes.moves();
  Frames(3);
  EXPECT_EQ(scenes.version(), v);
  EXPECT_EQ(scenes.moves(), m);
  // A move, a turn or a scale moves what is drawn but changes no size or hierarchy.
  o->transform().SetLocalScale({2, 2, 1});
  EXPECT_GT(scenes.moves(), m);
  EXPECT_EQ(scenes.version(), v);
  o->transform().SetSizeDelta({10, 10});
  EXPECT_GT(scenes.version(), v);
  v = scenes.version();
  o->SetActive(false);
  EXPECT_GT(scenes.version(), v);
}

TEST_F(FrameTest, ScaledTimeIsCappedRealTimeIsNot) {
  // Scaled time stops at a third of a second for this frame, while the unscaled clock takes the
  // full 5 s.
  engine->Frame(5.0);  // a stall
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 5.f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.f / 3);
  EXPECT_DOUBLE_EQ(Time::unscaledTime(), 5.0);
  EXPECT_EQ(Time::frameCount(), 1);
}

}  // namespace
}  // namespace eng::testing
