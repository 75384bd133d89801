// The quest screen with both of its parts, the daily-quest dialog and a banner, drawn at 19.5:9
// and at 16:9 for looking at (written under VELMORA_SHOTS, else the temp folder). Skipped where
// no offscreen display can be opened. A missing picture or template fails it.
#include <cstdlib>
#include <filesystem>

#include "desktop/clock.h"
#include "drive/driver.h"
#include "engine/ui/scroll_rect.h"
#include "features/quests/quest_screen.h"
#include "home/player/player_manager.h"
#include "quest_game.h"
#include "tests/support/shot_path.h"

namespace {

// Boots the real game on an offscreen display, sets up quest progress by writing counters and
// received marks, and saves four pictures from one continuous run. The fixture owns the driver and
// a data folder for a single screen height. The test body walks from the quest screen back home,
// then to a banner and the daily dialog, so each shot depends on the steps before it. Problems the
// game notes in its journal become test failures in TearDown.
constexpr auto kPlayer = SaveKey::SaveFileName::player;

class QuestPictures : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Height and process id are both in the name, so the two sizes, or two runs at once, don't
    // share saved data.
    dir_ = std::filesystem::temp_directory_path() /
           ("velmora-quest-shots-" + std::to_string(GetParam()) + "-" + std::to_string(::getpid()));
    app::HostConfig config;
    config.options.dataDir = dir_;
    config.options.screenWidth = 563;
    config.options.screenHeight = GetParam();
    double wall = 0;
    ASSERT_TRUE(desk::ParseJapanTime("2025-04-01 12:00:00", &wall));
    config.options.now = wall;
    config.pixels = true;
    std::string error;
    int status = 0;
    driver_ = drive::Driver::Create(config, &error, &status);
    if (!driver_) GTEST_SKIP() << error;
    BootQuestGame(driver_->engine());
    driver_->Step(0.1);
  }
  void TearDown() override {
    // TearDown also runs after a skip or a failed assertion in SetUp, when there is no driver. The
    // journal has to be read before the driver goes, and the folder is removed last.
    if (driver_) {
      for (const std::string& line : driver_->Journal())
        if (line.find("\"complaint\"") != std::string::npos) ADD_FAILURE() << line;
      driver_->Quit();
      driver_.reset();
    }
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void Shot(const std::string& name) {
    const auto path = vtest::ShotPath(name + "_" + std::to_string(GetParam()) + ".png");
    drive::ScreenshotResult result;
    std::string error;
    ASSERT_TRUE(driver_->Screenshot(path.string(), &result, &error)) << error;
  }
  std::filesystem::path dir_;
  std::unique_ptr<drive::Driver> driver_;
};

TEST_P(QuestPictures, QuestScreenDailyDialogAndBanner) {
  QuestGame::SetCounter(SaveKey::SaveFileName::common, "LoginDayCount", 3);
  QuestGame::SetCounter(kPlayer, "BalloonTapCount", 120);
  QuestGame::SetCounter(kPlayer, "HighLowPlayCount", 10);
  QuestGame::SetCounter(kPlayer, "RetryCount", 1);
  for (int id : {1, 20, 21}) QuestManager::SaveReceived(id, true);
  ScreenManager::Instance().Change(ScreenState::Quest);
  driver_->Step(0.6);
  Shot("quest_to_do");
  auto* screen = ScreenManager::Instance().Get<Quest>(ScreenState::Quest);
  ASSERT_TRUE(screen);
  auto* list = screen->object().FindDeep("_scrollRect");
  ASSERT_TRUE(list);
  list->GetComponent<eng::ui::ScrollRect>()->SetNormalizedPosition({0, 0});
  driver_->Step(0.3);
  Shot("quest_received");

  ScreenManager::Instance().Change(ScreenState::Home);
  driver_->Step(0.5);
  QuestGame::SetCounter(kPlayer, "DailyBalloonTapCount", 50);
  QuestGame::SetCounter(kPlayer, "DailyCallOutCount", 2);
  // Gives the daily dialog a mix of rows: 101 already paid, the video quest at 3 of 3 with its
  // reward still waiting.
  QuestManager::SaveIsDailyReceived(101, true);
  QuestGame::SetCounter(kPlayer, "DailyMovieRewardGetCount", 3);
  PlayerManager::AddStoryClearCount(1);
  driver_->Step(1.6);
  Shot("quest_banner");
  driver_->Step(2);
  for (auto& o : driver_->Look(false))
    for (auto& f : o.fields)
      if (f == "TestHome._btnDailyQuest" && o.tap) driver_->Tap(o.tap->x, o.tap->y);
  driver_->Step(0.6);
  Shot("quest_daily");
}

// At width 563, 1218 / 563 is about 2.16 (19.5:9) and 1001 / 563 about 1.78 (16:9).
INSTANTIATE_TEST_SUITE_P(Sizes, QuestPictures, testing::Values(1218, 1001));

}  // namespace
