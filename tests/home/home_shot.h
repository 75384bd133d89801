// What the home screen's picture programs share: the game on the driver with pixels, on a fresh
// data folder, at a saved start with the loading cover lifted; taps by field or object name; and
// a picture written with its draw calls, time and any complaint printed.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "desktop/clock.h"
#include "drive/driver.h"
#include "engine/ui/image.h"
#include "home_game.h"

namespace homeshot {

// The data folder of one picture at one size.
inline std::filesystem::path DataDir(const std::string& program, const std::string& name, int w,
                                     int h) {
  return std::filesystem::temp_directory_path() /
         (program + "_" + std::to_string(w) + "x" + std::to_string(h) + name);
}

// A game at the home screen and what its stand-ins saw, which its hooks write to for as long as
// the game runs.
struct Home {
  // Made first and gone last: the game's hooks hold it until the driver has ended.
  std::unique_ptr<HomeStage> stage = std::make_unique<HomeStage>();
  std::unique_ptr<drive::Driver> driver;
  drive::Driver* operator->() const { return driver.get(); }
  explicit operator bool() const { return driver != nullptr; }
};

// The home screen of `start` on a w x h screen, half a second in; empty when the driver fails.
inline Home Boot(const std::filesystem::path& dir, const SavedStart& start, int w, int h) {
  std::filesystem::remove_all(dir);
  app::HostConfig config;
  config.options.dataDir = dir;
  config.options.screenWidth = w;
  config.options.screenHeight = h;
  config.options.seed = 3;
  double now = 0;
  desk::ParseJapanTime("2025-04-01 12:00:00", &now);
  config.options.now = now;
  config.pixels = true;
  std::string error;
  int status = 0;
  Home home;
  home.driver = drive::Driver::Create(config, &error, &status);
  if (!home) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return home;
  }
  home.stage->realShell = start.realShell;
  BootHome(home->engine(), &start, *home.stage);
  home->Step(0.5);
  // The main scene opens behind the loading scene's cover, which that scene lifts.
  if (auto* o = eng::SceneManager::FindWithTag("ScreenFade"))
    if (auto* img = o->GetComponent<eng::ui::Image>()) img->SetAlpha(0);
  return home;
}

// Taps the first object on screen with that field or name; false when there is none.
inline bool Tap(drive::Driver& driver, const std::string& target) {
  for (const auto& o : driver.Look(false)) {
    bool match = o.name == target;
    for (const auto& f : o.fields) match = match || f == target;
    if (match && o.tap) {
      driver.Tap(o.tap->x, o.tap->y);
      return true;
    }
  }
  return false;
}

// Writes the picture `name`_WxH.png under `out`, then ends the game and removes its data folder.
inline bool Write(Home home, const std::filesystem::path& dir, const std::filesystem::path& out,
                  const std::string& name, int w, int h) {
  drive::Driver* driver = home.driver.get();
  drive::ScreenshotResult r;
  std::string error;
  const auto file = out / (name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
  driver->Screenshot(file.string(), &r, &error);  // the first picture loads the textures
  driver->Step(0.1);
  const bool ok = driver->Screenshot(file.string(), &r, &error);
  std::printf("%s: %d draw calls, %.2f ms%s\n", file.c_str(), r.drawCalls, r.drawMs,
              ok ? "" : error.c_str());
  for (const auto& e : driver->Journal())
    if (e.find("complaint") != std::string::npos) std::printf("  %s\n", e.c_str());
  home.driver.reset();
  std::filesystem::remove_all(dir);
  return ok;
}

}  // namespace homeshot
