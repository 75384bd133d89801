// A look at ヨリン's room, the footer and My page: draws them offscreen at 19.5:9 and 16:9 into PNG
// files in the folder given (not a test; run by hand). Prints each picture's draw calls and time
// and any complaint.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/clock.h"
#include "drive/driver.h"
#include "home_game.h"
#include "storage/clock/date_time.h"

namespace {

struct Shot {
  const char* name;
  SavedStart start;
  double away = 0;                // seconds in the background before the taps
  std::vector<const char*> taps;  // fields or object names, tapped in order
};

bool Shoot(const std::filesystem::path& out, const Shot& s, int w, int h) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("room_shots_" + std::to_string(w) + "x" + std::to_string(h) + s.name);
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
  stage.realShell = s.start.realShell;
  BootHome(driver->engine(), &s.start, stage);
  driver->Step(0.5);
  // The main scene opens behind the loading scene's cover, which that scene lifts.
  if (auto* o = eng::SceneManager::FindWithTag("ScreenFade"))
    if (auto* img = o->GetComponent<eng::ui::Image>()) img->SetAlpha(0);
  if (s.away > 0) {
    driver->Background(s.away);
    // On the way back the clock takes the server's time: the start plus the time away.
    DateTimeServer::ApplyZarnServerTime(
        DateTime::Parse("2025-04-01 12:00:00")->AddSeconds(s.away).ToText());
  }
  driver->Step(1.5);
  for (const char* target : s.taps) {
    bool tapped = false;
    for (const auto& o : driver->Look(false)) {
      bool match = o.name == target;
      for (const auto& f : o.fields) match = match || f == target;
      if (match && o.tap) {
        driver->Tap(o.tap->x, o.tap->y);
        tapped = true;
        break;
      }
    }
    if (!tapped) std::printf("  no %s to tap\n", target);
    driver->Step(1.0);
  }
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
  const SavedStart room{.branch = StoryBranch::Lv03_30,
                        .exp = 300,
                        .gauge = 0.3f,
                        .dias = 24,
                        .tankOpen = true,
                        .realShell = true};
  const Shot shots[] = {
      {"home_footer", room, 3 * 3600 + 20 * 60, {}},
      {"tank_filling", room, 5 * 3600 + 20 * 60, {"HomeRoom._btnYorinRoom"}},
      {"tank_max", room, 9 * 3600, {"HomeRoom._btnYorinRoom"}},
      {"tank_confirm", room, 5 * 3600 + 20 * 60, {"HomeRoom._btnYorinRoom", "CenterInDialog"}},
      {"tank_help", room, 3600, {"HomeRoom._btnYorinRoom", "ExpTankContents._btnHelp"}},
      {"lock", {.branch = StoryBranch::Lv02_30, .realShell = true}, 0, {"HomeRoom._btnYorinRoom"}},
      {"mypage", room, 0, {"Footer._btnMypage"}},
  };
  bool ok = true;
  for (const Shot& s : shots)
    for (auto [w, h] : {std::pair{563, 1218}, std::pair{563, 1001}}) ok = Shoot(out, s, w, h) && ok;
  return ok ? 0 : 1;
}
