// A look at the home screen: draws it offscreen at several stages and in a fever, at 19.5:9 and
// 16:9, into PNG files in the folder given (not a test; run by hand). Prints each picture's
// draw calls and time.
#include <cstdio>
#include <filesystem>

#include "desktop/clock.h"
#include "drive/driver.h"
#include "framework/screens/screen_fade.h"
#include "home_game.h"

namespace {

struct Stage {
  const char* name;
  SavedStart start;
  int taps = 0;
  bool fever = false;
};

bool Shoot(const std::filesystem::path& out, const Stage& s, int w, int h) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("home_shots_" + std::to_string(w) + "x" + std::to_string(h) + s.name);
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
  auto driver = drive::Driver::Create(config, &error, &status);
  if (!driver) return std::fprintf(stderr, "%s\n", error.c_str()), false;
  HomeStage stage;
  BootHome(driver->engine(), &s.start, stage);
  driver->Step(0.5);
  // The main scene opens behind the loading scene's cover, which that scene lifts.
  if (auto* o = eng::SceneManager::FindWithTag("ScreenFade"))
    if (auto* img = o->GetComponent<eng::ui::Image>()) img->SetAlpha(0);
  auto tap = [&](const char* field) {
    for (const auto& o : driver->Look(false))
      for (const auto& f : o.fields)
        if (f == field && o.tap) return driver->Tap(o.tap->x, o.tap->y), true;
    return false;
  };
  for (int i = 0; i < s.taps; ++i) tap("TestBalloons._btnBalloon");
  if (s.fever) {
    tap("Home._btnFever");
    driver->Step(0.5);
    for (const auto& o : driver->Look(false))
      if (o.name == "CenterInDialog" && o.tap) driver->Tap(o.tap->x, o.tap->y);
    driver->Step(1.6);
    for (int i = 0; i < 4; ++i) tap("TestBalloons._btnBalloon");
  }
  driver->Step(1.0);
  drive::ScreenshotResult r;
  const auto file =
      out / (std::string(s.name) + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
  driver->Screenshot(file.string(), &r, &error);  // the first picture loads the textures
  driver->Step(0.1);
  const bool ok = driver->Screenshot(file.string(), &r, &error);
  std::printf("%s: %d draw calls, %.2f ms%s\n", file.c_str(), r.drawCalls, r.drawMs,
              ok ? "" : error.c_str());
  for (const auto& e : driver->Journal())
    if (e.find("complaint") != std::string::npos) std::printf("  %s\n", e.c_str());
  driver.reset();
  std::filesystem::remove_all(dir);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : ".";
  std::filesystem::create_directories(out);
  const Stage stages[] = {
      {"level2", {.branch = StoryBranch::Lv02_30, .exp = 200, .gauge = 0.3f, .dias = 12}, 0},
      {"level4", {.branch = StoryBranch::Lv04_30, .exp = 700, .gauge = 0.3f, .dias = 1280}, 2},
      {"level7", {.branch = StoryBranch::Lv07Ab_60, .exp = 2600, .gauge = 0.65f, .dias = 48}, 0},
      {"fever",
       {.branch = StoryBranch::Lv03_30, .exp = 400, .gauge = 0.3f, .megaphones = 2},
       0,
       true},
  };
  bool ok = true;
  for (const Stage& s : stages)
    for (auto [w, h] : {std::pair{563, 1218}, std::pair{563, 1001}}) ok = Shoot(out, s, w, h) && ok;
  return ok ? 0 : 1;
}
