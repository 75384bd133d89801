/*
 * Checks that a pool hands out released copies before it makes new ones, ignores a second release
 * and does not keep destroyed copies.
 */
#include <gtest/gtest.h>

#include "engine/scene/pool.h"
#include "engine_fixture.h"
#include "recorder.h"

namespace eng::testing {
namespace {

class PoolTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->registry().Add<Recorder>();
  }
};

TEST_F(PoolTest, ReusesReleasedCopiesBeforeMakingNewOnes) {
  Object* original = CreateObject("Row");
  original->AddComponent<Recorder>();
  original->SetActive(false);
  Object* list = CreateObject("List");
  Pool pool(*original, list);
  Object* a = pool.Get();
  Object* b = pool.Get();
  EXPECT_EQ(pool.made(), 2);
  EXPECT_EQ(a->parent(), list);
  EXPECT_EQ(a->name(), "Row(Clone)");
  a->SetActive(true);
  pool.Release(a);
  pool.Release(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(pool.kept(), 1);
  EXPECT_EQ(pool.Get(), a);
  EXPECT_TRUE(a->activeSelf());
  // The list holds a and b, so moving the reused a to the end gives it index 1.
  EXPECT_EQ(list->child(1), a) << "a reused copy goes last";
  Destroy(b);
  pool.Release(b);  // doomed copies are not kept
  EXPECT_EQ(pool.kept(), 0);
  pool.ReleaseAll();
  // ReleaseAll takes back a alone, since b is already doomed.
  EXPECT_EQ(pool.kept(), 1);
  EXPECT_NE(pool.Get<Recorder>(), nullptr);
}

}  // namespace
}  // namespace eng::testing
