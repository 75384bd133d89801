// The window's main loop on SDL's offscreen driver, fed with the events a desktop sends:
// minimising is going to the background, closing goes to the background first and then quits,
// and what the game set is on disk afterwards.
#include <SDL.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>

#include "app/host.h"
#include "desktop/atomic_file.h"
#include "engine/core/engine.h"
#include "engine/scene/object.h"

namespace {

class LifeProbe : public eng::Component {
  ENG_COMPONENT(LifeProbe, eng::Component)
 public:
  std::vector<std::string>* heard = nullptr;
  std::filesystem::path preferences;
  void OnApplicationPause(bool paused) override {
    heard->push_back(paused ? "pause" : "resume");
    // Back from the background: what was set before it is already on disk.
    if (!paused && std::filesystem::exists(preferences)) heard->push_back("saved");
  }
  void OnApplicationQuit() override { heard->push_back("quit"); }
  ENG_NO_FIELDS
};

void PushWindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  SDL_PushEvent(&e);
}

TEST(WindowLoop, MinimisingAndClosingGoToTheBackgroundAndClosingQuits) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const auto dir = std::filesystem::temp_directory_path() /
                   ("velmora-loop-" + std::to_string(std::random_device{}()));
  std::vector<std::string> heard;
  app::HostConfig config;
  config.options.dataDir = dir;
  config.options.screenWidth = 281;
  config.options.screenHeight = 609;
  config.beforeSetup = [&](eng::Engine&) {
    eng::Object* keeper = eng::CreateObject("Keeper");
    auto* probe = keeper->AddComponent<LifeProbe>();
    probe->heard = &heard;
    probe->preferences = dir / "preferences.json";
    eng::DontDestroyOnLoad(keeper);
  };
  std::string error;
  int status = 0;
  auto host = app::GameHost::Create(config, &error, &status);
  ASSERT_TRUE(host) << error;
  host->engine().platform().preferences->Set("volume", "3");
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(host->RunWindow(), 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"pause", "resume", "saved", "pause", "quit"}));
  std::string saved;
  ASSERT_TRUE(desk::ReadWholeFile(dir / "preferences.json", &saved));
  EXPECT_EQ(nlohmann::json::parse(saved)["volume"], "3");
  host.reset();
  std::filesystem::remove_all(dir);
}

}  // namespace
