// A look at the home screen: draws it offscreen at several stages and in a fever, at 19.5:9 and
// 16:9, into PNG files in the folder given (not a test; run by hand). Prints each picture's
// draw calls and time.
#include <filesystem>

#include "home_shot.h"

namespace {

struct Stage {
  const char* name;
  SavedStart start;
  int taps = 0;
  bool fever = false;
};

bool Shoot(const std::filesystem::path& out, const Stage& s, int w, int h) {
  const auto dir = homeshot::DataDir("home_shots", s.name, w, h);
  auto home = homeshot::Boot(dir, s.start, w, h);
  if (!home) return false;
  for (int i = 0; i < s.taps; ++i) homeshot::Tap(*home.driver, "TestBalloons._btnBalloon");
  if (s.fever) {
    homeshot::Tap(*home.driver, "Home._btnFever");
    home->Step(0.5);
    homeshot::Tap(*home.driver, "CenterInDialog");
    home->Step(1.6);
    for (int i = 0; i < 4; ++i) homeshot::Tap(*home.driver, "TestBalloons._btnBalloon");
  }
  home->Step(1.0);
  return homeshot::Write(std::move(home), dir, out, s.name, w, h);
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
