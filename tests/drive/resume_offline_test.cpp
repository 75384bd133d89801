// Coming back from the background without a network: the time request fails, and the player must
// be able to answer its error instead of facing the connecting overlay for good.
#include <gtest/gtest.h>

#include "storage/clock/date_time_server.h"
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

namespace {

// The embedded server must answer the time request of the way back with the time that passed in
// the background, not with the time of the last frame before it.
TEST(ResumeOnline, TheTimeFetchedOnTheWayBackIncludesTheBackground) {
  vtest::TestGame game;
  game.Step(8);
  ASSERT_TRUE(game.Find("ZarnTitleScene._btnMainScene")) << "the title did not come";
  const double before = DateTimeServer::GetNowTime().ToSeconds();
  game.Background(8 * 3600).Step(0.5);
  EXPECT_NEAR(DateTimeServer::GetNowTime().ToSeconds() - before, 8 * 3600, 5);
}

}  // namespace
