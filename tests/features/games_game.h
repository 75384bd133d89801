// The home screen on the driver with the mini-games in place: the home's test game, the games'
// components and the home's calls into them, and the rewarded video's stand-in watched to its end.
#pragma once

#include "features/games_components.h"
#include "framework/common/screen_state.h"
#include "services/video_ads/video_ad_manager.h"
#include "tests/home/home_game.h"

class GamesGame : public HomeGame {
 public:
  explicit GamesGame(SavedStart start = {}, vtest::GameOptions options = {})
      : HomeGame(start, std::move(options)) {
    Install();
  }
  void Restart() {
    HomeGame::Restart();
    Install();
  }
  // Watches the video that is playing to its reward and closes it.
  void WatchVideo() {
    game.Step(5.2);
    game.Tap("RewardedVideoPanel._btnClose");
    game.Step(0.5);
  }
  // The home's gain particles come with the home's own templates; where those are not built
  // the particle reports its end at once, which is all these games need.
  void ExpectHomeParticles() { game.ExpectComplaint("Prefabs/Particle/ParticleDiamond"); }
  void WaitForVideo() {
    for (int i = 0; i < 60 && !VideoAdManager::Instance().isReadyPlayMovie(); ++i) game.Step(0.5);
  }
  // The next game day, seen by the home screen as it is shown again. The day is stamped as the
  // title stamps it, else the screen change would lead back to the title.
  void NextDay(const std::string& now) {
    DateTimeServer::ApplyZarnServerTime(now);
    DateTimeServer::SetTodays();
    ScreenManager::Instance().Change(ScreenState::Shop, ScreenTransition::Fade, {}, 0.1f, false);
    game.Step(0.5);
    ScreenManager::Instance().Change(ScreenState::Home, ScreenTransition::Fade, {}, 0.1f, false);
    game.Step(0.5);
  }

 private:
  void Install() {
    RegisterGamesComponents(game.engine().registry());
    InstallGamesHooks();
  }
};
