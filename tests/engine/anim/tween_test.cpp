#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/tween.h"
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
  // Frames of exactly 0.1 s keep the arithmetic exact enough for the tables below.
  void Tenths(int n) { Frames(n, 0.1); }
  Object* owner = nullptr;
  Object* box = nullptr;
};

TEST_F(TweenTest, RunsOverItsDurationWithTheDefaultEaseAndCompletesOnce) {
  int completed = 0;
  Tween(owner, box->transform().MoveLocalX(100, 1s)).OnComplete([&] { ++completed; });
  Tenths(1);  // the first frame begins the tween: start value taken, no time yet
  EXPECT_FLOAT_EQ(X(), 0);
  Tenths(5);
  EXPECT_NEAR(X(), 100 * (1 - 0.5f * 0.5f), 1e-3);  // OutQuad at one half
  Tenths(5);
  EXPECT_FLOAT_EQ(X(), 100);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, AZeroDurationEndsAtTheTargetAtOnce) {
  Tween(owner, box->transform().MoveLocalX(40, 0s));
  Tenths(1);
  EXPECT_FLOAT_EQ(X(), 40);
}

}  // namespace
}  // namespace eng::testing
