// The album, the shop and the mini-games drawn at 19.5:9 and 16:9 for looking at (written under
// VELMORA_SHOTS, else the temp folder). A missing picture or template fails it.
#include <cstdlib>
#include <filesystem>

#include "album_shop_game.h"
#include "features/chancetime/chance_time_dialog.h"
#include "features/collection/collection_manager.h"
#include "features/highlow/high_low_dialog.h"
#include "story/story_hooks.h"
#include "tests/support/shot_path.h"

namespace {

// The parameter is the screen height in pixels. It sets up the game and also ends each picture's
// file name, so one size does not overwrite the other's pictures.
class FeaturePictures : public testing::TestWithParam<int> {
 protected:
  // A failed ASSERT here returns from Shot alone; the test is marked failed but goes on to its
  // next picture.
  void Shot(AlbumShopGame& g, const std::string& name) {
    const auto path = vtest::ShotPath(name + "_" + std::to_string(GetParam()) + ".png");
    drive::ScreenshotResult result;
    std::string error;
    ASSERT_TRUE(g.game.driver().Screenshot(path.string(), &result, &error)) << error;
  }
  vtest::GameOptions Options() {
    vtest::GameOptions o;
    o.pixels = true;
    o.height = GetParam();
    return o;
  }
};

TEST_P(FeaturePictures, AlbumAndShop) {
  // 44 diamonds pay for two units at 15 (30) but not three (45), which puts the exchange dialog
  // below at its limit after one press of the arrow.
  AlbumShopGame g({.branch = StoryBranch::Lv03_0, .dias = 44}, Options());
  g.ExpectHomeParticles();
  // Unlocks come before the album is opened, so the screen is shown with them in place.
  for (auto b : {StoryBranch::Lv02_0, StoryBranch::Lv05_0, StoryBranch::End1})
    StoryHooks::UnlockStill(b);
  StoryHooks::UnlockMiniChara();
  // Marks the first two stages as already opened, beside the third, which Lv03_0 reaches.
  CollectionManager::SaveMiniCharaState(MiniChara::Lv1, CollectionState::Unlock);
  CollectionManager::SaveMiniCharaState(MiniChara::Lv2, CollectionState::Unlock);
  g.Open(ScreenState::Collection);
  Shot(g, "album_minichara");
  g.game.Tap("Collection._btnTabStill").Step(0.5);
  Shot(g, "album_still");
  g.game.Tap("Collection._btnTabSpecial").Step(0.5);
  Shot(g, "album_special");
  g.Open(ScreenState::Shop);
  Shot(g, "shop_notice");
  // Closes the notice that would cover the shop. Press returns false for a missing or disabled
  // button, and that result is dropped here, so a tap that never lands shows up in the picture and
  // not as a failure.
  g.Press("CenterInDialog");
  g.game.Step(0.5);
  Shot(g, "shop");
  // CreateDialog takes just a name, so the item and its price are handed over first.
  ShopExchangeConfirm::HandOver(Zarn::Item::FeverMegaphone, 15);
  DialogManager::Instance().CreateDialog(Dialog::Name::ShopExchangeConfirm);
  g.game.Step(0.4);
  g.Press("RightInDialogArrow");
  g.game.Step(0.3);
  Shot(g, "shop_exchange");
}

TEST_P(FeaturePictures, AlbumViewers) {
  AlbumShopGame g({.branch = StoryBranch::Lv03_0}, Options());
  StoryHooks::UnlockMiniChara();
  StoryHooks::UnlockStill(StoryBranch::Lv02_0);
  g.Open(ScreenState::Collection);
  // The third stage's cell.
  int n = 0;
  // The && chain raises n on matching fields alone, so n++ == 2 picks the third cell. The loops
  // run on after the tap, but n has passed 2 and no second cell is tapped.
  for (auto& o : g.game.Look())
    for (auto& f : o.fields)
      if (f == "CollectionGridLayout._btn" && n++ == 2 && o.tap) g.game.Tap(o.tap->x, o.tap->y);
  g.game.Step(1);
  Shot(g, "album_profile");
  g.Press("CollectionProfile._btnChange");
  g.game.Step(0.5);
  Shot(g, "album_profile_portrait");
  g.Press("DialogManager._btnClose");
  g.game.Step(0.5);
  g.game.Tap("Collection._btnTabStill").Step(0.5);
  n = 0;
  for (auto& o : g.game.Look())
    for (auto& f : o.fields)
      if (f == "CollectionGridLayout._btn" && n++ == 0 && o.tap) g.game.Tap(o.tap->x, o.tap->y);
  g.game.Step(0.5);
  Shot(g, "album_still_viewer");
  g.Press("CollectionStill._btnClose");
  g.game.Step(0.3);
  g.game.Tap("Collection._btnTabSpecial").Step(0.5);
  // The count starts again for each search; the third special row is the creation memo.
  n = 0;
  for (auto& o : g.game.Look())
    for (auto& f : o.fields)
      if (f == "CollectionSpecialRow._btnRead" && n++ == 2 && o.tap) g.game.Tap(o.tap->x, o.tap->y);
  g.game.Step(0.5);
  Shot(g, "album_memo");
}

TEST_P(FeaturePictures, MiniGames) {
  AlbumShopGame g({}, Options());
  g.ExpectHomeParticles();
  g.WaitForVideo();
  // The day change passes through the shop and back home, where the login roulette then appears.
  g.NextDay("2025-04-02 09:00:00");
  Shot(g, "roulette");
  g.game.Tap("LoginRoulette._btnRoulette").Step(4.5);
  Shot(g, "roulette_result");
  g.game.Tap("LoginRoulette._btnReceiveClose").Step(0.6);
  Shot(g, "roulette_offer");
  g.Press("LeftInDialog");
  g.game.Step(1);
  // The chance time offer leads to a video, so one must be ready before it is accepted.
  g.WaitForVideo();
  ChanceTimeDialog::ShowConfirmDialog();
  g.game.Step(0.6);
  Shot(g, "chance_time");
  g.Press("RightInDialog");
  g.WatchVideo();
  // The EXP dialog's button takes no tap for its first half second; 1.2 seconds is past that, so
  // the Press below can land.
  g.game.Step(1.2);
  Shot(g, "chance_time_exp");
  g.Press("CenterInDialog");
  g.game.Step(4);
  HighLowDialog::Open();
  g.game.Step(0.6);
  Shot(g, "highlow_invitation");
  g.game.Tap("HighLowDialog._btnGameStart").Step(1.5);
  Shot(g, "highlow_cards");
  // The guess is high whatever cards were dealt, so this picture may show a win, a loss or a draw.
  g.game.Tap("HighLowDialog._btnHigh").Step(6);
  Shot(g, "highlow_result");
}

// At the default width of 563, a height of 1218 is about 19.5:9 and 1001 is 16:9.
INSTANTIATE_TEST_SUITE_P(Sizes, FeaturePictures, testing::Values(1218, 1001));

}  // namespace
