// A rewarded video as a player watches it, on the stand-in panel: watched to the end it pays
// once however often the close is tapped; closed early it pays nothing; without a network it is
// not offered, and a failed load in the background reaches no earlier show.
#include <gtest/gtest.h>

#include "screens_shell_game.h"
#include "services/video_ads/ad_mob_manager.h"
#include "services/video_ads/video_ad_manager.h"

namespace {

struct Outcome {
  int paid = 0, skipped = 0, failed = 0;
};

void Play(Outcome& o) {
  VideoAdManager::Instance().playMovie(
      "rewarded", [&o] { ++o.paid; }, [&o] { ++o.skipped; }, [&o] { ++o.failed; });
}

}  // namespace

TEST(RewardedVideoTest, AWatchedVideoPaysOnceAndAnEarlyCloseNothing) {
  ShellGame shell;
  auto& game = shell.game;
  ASSERT_TRUE(VideoAdManager::Instance().isReadyPlayMovie());

  Outcome watched;
  Play(watched);
  game.Step(0.5);
  EXPECT_TRUE(game.Find("RewardedVideoPanel._btnClose"));
  game.Step(5);
  EXPECT_EQ(watched.paid, 0) << "the reward waits for the close";
  auto close = game.Find("RewardedVideoPanel._btnClose");
  ASSERT_TRUE(close && close->tap);
  game.Tap(close->tap->x, close->tap->y).Tap(close->tap->x, close->tap->y).Step(0.5);
  EXPECT_EQ(watched.paid, 1);
  EXPECT_EQ(watched.skipped + watched.failed, 0);
  EXPECT_FALSE(game.Find("RewardedVideoPanel._btnClose"));

  // Closed early, with the network lost meanwhile: the follow-up load fails in the background
  // and reaches no show's actions; it is tried again at a modest pace.
  Outcome early;
  ASSERT_TRUE(VideoAdManager::Instance().isReadyPlayMovie()) << "the next video is loaded at once";
  Play(early);
  game.Step(2).Network(false).Tap("RewardedVideoPanel._btnClose").Step(0.5);
  EXPECT_EQ(early.paid, 0);
  EXPECT_EQ(early.skipped, 1);
  EXPECT_EQ(watched.paid, 1) << "a later show reaches only its own actions";
  EXPECT_FALSE(VideoAdManager::Instance().isReadyPlayMovie());
  game.Step(AdMobManager::kRetrySeconds * 2);
  EXPECT_EQ(early.skipped + early.failed, 1);
  EXPECT_EQ(watched.paid + watched.skipped + watched.failed, 1);
  game.Network(true).Step(AdMobManager::kRetrySeconds + 1);
  EXPECT_TRUE(VideoAdManager::Instance().isReadyPlayMovie()) << "a failed load is tried again";
}
