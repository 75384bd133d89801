// A look at ヨリン's room, the footer and My page: draws them offscreen at 19.5:9 and 16:9 into PNG
// files in the folder given (not a test; run by hand). Prints each picture's draw calls and time
// and any complaint.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "home_shot.h"
#include "storage/clock/date_time.h"

namespace {

struct Shot {
  const char* name;
  SavedStart start;
  double away = 0;                // seconds in the background before the taps
  std::vector<const char*> taps;  // fields or object names, tapped in order
};

bool Shoot(const std::filesystem::path& out, const Shot& s, int w, int h) {
  const auto dir = homeshot::DataDir("room_shots", s.name, w, h);
  auto home = homeshot::Boot(dir, s.start, w, h);
  if (!home) return false;
  if (s.away > 0) {
    home->Background(s.away);
    // On the way back the clock takes the server's time: the start plus the time away.
    DateTimeServer::ApplyZarnServerTime(
        DateTime::Parse("2025-04-01 12:00:00")->AddSeconds(s.away).ToText());
  }
  home->Step(1.5);
  for (const char* target : s.taps) {
    if (!homeshot::Tap(*home.driver, target)) std::printf("  no %s to tap\n", target);
    home->Step(1.0);
  }
  return homeshot::Write(std::move(home), dir, out, s.name, w, h);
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
