// Closing the game after it has talked to its embedded server: the window must not hang while
// the server waits for a connection that the game's own client still keeps open.
#include <gtest/gtest.h>

#include <chrono>

#include "test_game.h"

namespace {

TEST(Quit, TheGameGoesAtOnceAfterTalkingToItsServer) {
  std::chrono::steady_clock::time_point closing;
  {
    vtest::TestGame game;
    game.Step(8);
    ASSERT_TRUE(game.Find("ZarnTitleScene._btnMainScene")) << "the title did not come";
    closing = std::chrono::steady_clock::now();
  }
  const auto took = std::chrono::steady_clock::now() - closing;
  EXPECT_LT(std::chrono::duration<double>(took).count(), 2.0);
}

}  // namespace
