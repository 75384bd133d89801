// The gain effects: pop-ups pooled and replayed, their diamond part, and the diamond particle
// that keeps taps blocked until its caller is told it has gone.
#include <gtest/gtest.h>

#include "home/effects/exp_effect.h"
#include "home/effects/particle_diamond.h"
#include "tests/home/balloons/home_life_test.h"

namespace {

class GainEffectsTest : public HomeLifeTest {
 protected:
  std::vector<ExpEffect*> Shown() const {
    std::vector<ExpEffect*> out;
    for (ExpEffect* e : scene.effects->object().GetComponentsInChildren<ExpEffect>())
      out.push_back(e);
    return out;
  }
};

TEST_F(GainEffectsTest, QuickTapsShowSeveralPopUpsThatGoBackToThePoolAndAreReused) {
  scene.effects->Initialized();
  scene.effects->ShowEffect(100, 200, 6, 1);
  Seconds(0.1);
  scene.effects->ShowEffect(-100, 0, 6, 0);
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_TRUE(Shown()[0]->IsDiamondShown());
  EXPECT_FLOAT_EQ(Shown()[0]->ExpLabelX(), 55);
  EXPECT_FALSE(Shown()[1]->IsDiamondShown());
  Seconds(0.7);
  EXPECT_TRUE(Shown().empty()) << "both have risen, faded and gone back";
  // The pooled pop-up that had the diamond comes back without it.
  scene.effects->ShowEffect(0, 0, 3, 0);
  scene.effects->ShowEffect(0, 0, 3, 0);
  ASSERT_EQ(Shown().size(), 2u);
  for (ExpEffect* e : Shown()) {
    EXPECT_FALSE(e->IsDiamondShown());
    EXPECT_FLOAT_EQ(e->ExpLabelX(), 0);
  }
  EXPECT_EQ(scene.effects->object().GetComponentsInChildren<ExpEffect>(true).size(), 2u)
      << "no pop-up was made beyond the two";
}

}  // namespace

namespace {

TEST_F(GainEffectsTest, TheDiamondParticleHandsOverAfterItsFlightAndFade) {
  int done = 0;
  ASSERT_TRUE(ParticleDiamond::Create([&] { ++done; }, ParticleDiamond::Type::GetExp));
  Seconds(1.35);
  EXPECT_EQ(done, 0) << "0.5 s wait, 0.5 s flight, 0.2 s pause and 0.25 s fade";
  Seconds(0.2);
  EXPECT_EQ(done, 1);
  Seconds(1);
  EXPECT_EQ(done, 1);
}

}  // namespace
