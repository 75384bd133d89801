// Coming back from the background without a network: the time request fails, and the player must
// be able to answer its error instead of facing the connecting overlay for good.
#include <gtest/gtest.h>

#include "test_game.h"

namespace {

bool Has(vtest::TestGame& game, std::string_view name) {
  for (const auto& o : game.Look())
    if (o.name == name) return true;
  return false;
}

TEST(ResumeOffline, TheFailedTimeRequestShowsItsErrorOverTheConnectingOverlay) {
  vtest::TestGame game;
  game.Step(8);
  ASSERT_TRUE(game.Find("ZarnTitleScene._btnMainScene")) << "the title did not come";

  game.Network(false).Background(60).Step(1);
  auto button = game.Find("CenterInDialog");
  ASSERT_TRUE(button && button->tap) << "no error dialog that a tap reaches";
  EXPECT_FALSE(Has(game, "ConnectingAnimation(Clone)")) << "the overlay stayed under the error";
}

}  // namespace
