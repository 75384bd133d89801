// Plays every episode in the optimised build on the driver's clock, with an offscreen device so
// that pictures really decode and go to the GPU, and prints per episode the longest frame and the
// resident memory before the episode and after its player has closed. The story promises that no
// frame takes over 33 ms, not counting the drawing (in software on a shared machine its cost says
// little), and that memory comes back to where it was. --draw draws every frame as well, as the
// window does; --trace names each slow frame.
//   bench-story-episodes [--height 1001] [--only Lv03_0] [--check] [--draw] [--trace] [--paced]
#include <malloc.h>

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "desktop/window.h"
#include "drive/driver.h"
#include "engine/assets/assets.h"
#include "engine/assets/texture.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "framework/framework_components.h"
#include "storage/save/save_manager.h"
#include "story/choices/choice_button.h"
#include "story/ending/end_result_screen.h"
#include "story/player/story_screen.h"
#include "story/progress/story_manager.h"
#include "story/story_components.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kBudgetMs = 33;

double ResidentMb() {
  // Freed blocks go back to the system first, so that the figure is what the game still holds.
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

struct Figures {
  double longestMs = 0, longestUpdateMs = 0;
  long frames = 0, slowFrames = 0;
};

class Bench {
 public:
  Bench(drive::Driver& d, bool draw, bool trace, bool paced)
      : d_(d), draw_(draw), trace_(trace), paced_(paced) {}

  // One frame as the window runs it: input, the game, then a draw when anything changed.
  void Frame(Figures& f) {
    const auto t0 = Clock::now();
    d_.Frame();
    const auto t1 = Clock::now();
    // As the window's loop does: a frame is drawn when anything changed, then shown.
    if (draw_ && d_.engine().Draw(false)) d_.host().window()->Present();
    const auto t2 = Clock::now();
    const double update = std::chrono::duration<double, std::milli>(t1 - t0).count();
    const double whole = std::chrono::duration<double, std::milli>(t2 - t0).count();
    // Paced, a frame takes a sixtieth of a second of real time as in the window, so that work
    // running beside the game (pictures decoding) has the time it would have there.
    if (paced_) std::this_thread::sleep_until(t0 + std::chrono::microseconds(16667));
    f.longestMs = std::max(f.longestMs, whole);
    f.longestUpdateMs = std::max(f.longestUpdateMs, update);
    ++f.frames;
    if (whole > kBudgetMs) {
      ++f.slowFrames;
      if (trace_) {
        StoryScreen* s = Player();
        std::fprintf(stderr, "slow frame %ld: update %.1f ms, draw %.1f ms (%d calls), at \"%s\"\n",
                     f.frames, update, whole - update, d_.engine().drawCalls(),
                     s ? s->Message().c_str() : "");
      }
    }
  }
  void Step(Figures& f, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Frame(f);
  }
  void Tap(Figures& f, float x, float y) {
    d_.engine().Input(eng::PointerDown{x, y});
    Frame(f);
    d_.engine().Input(eng::PointerUp{x, y});
    Frame(f);
  }
  bool TapWhere(Figures& f, const std::function<bool(const drive::LookObject&)>& which) {
    for (const auto& o : d_.Look(false))
      if (o.tap && which(o)) {
        Tap(f, o.tap->x, o.tap->y);
        return true;
      }
    return false;
  }

  static StoryScreen* Player() {
    eng::Object* o = eng::SceneManager::FindWithTag("StoryScreen");
    return o ? o->GetComponent<StoryScreen>() : nullptr;
  }
  static ChoiceButton* Answer(int value) {
    ChoiceButton* found = nullptr;
    std::function<void(eng::Object*)> walk = [&](eng::Object* n) {
      if (auto* b = n->GetComponent<ChoiceButton>(); b && b->GetParam() == value) found = b;
      for (eng::Object* c : n->children()) walk(c);
    };
    if (eng::Object* o = eng::SceneManager::FindWithTag("StoryScreen")) walk(o);
    return found;
  }
  static bool EndingOnScreen() {
    eng::Object* o = eng::SceneManager::FindWithTag("StoryScreen");
    if (!o || !o->parent()) return false;
    for (eng::Object* c : o->parent()->children())
      if (c->GetComponent<EndResultScreen>()) return true;
    return false;
  }

  // Reads an episode as a player does, a tap every 0.35 s, answering `value` where it can.
  bool Play(StoryBranch branch, int value, Figures& f) {
    StoryScreen* s = StoryScreen::CreateStoryScreen();
    if (!s) return false;
    eng::Object* canvas = eng::SceneManager::FindWithTag("DialogCanvas");
    if (!canvas) canvas = eng::SceneManager::Active().roots().front();
    s->object().SetParent(canvas, false);
    s->Init(branch, false, false, {}, {});
    Step(f, 6);
    for (int taps = 0; Player() && taps < 3000; ++taps) {
      ChoiceButton* pick = Answer(value);
      if (!pick || !pick->BtnChocie()->interactable()) pick = Answer(1 - value);
      if (pick) {
        // The answer's label is tapped in the middle: the button under it takes the tap.
        const std::string text = pick->Message();
        for (const auto& o : d_.Look(false))
          if (o.text && *o.text == text && o.rect) {
            Tap(f, o.rect->x + o.rect->width / 2, o.rect->y + o.rect->height / 2);
            break;
          }
        Step(f, 6);
      } else if (EndingOnScreen()) {
        Step(f, 2);
        if (!TapWhere(f, [](const drive::LookObject& o) { return o.name == "LeftInDialog"; }) &&
            TapWhere(f, [](const drive::LookObject& o) {
              for (auto& field : o.fields)
                if (field == "EndResultScreen._btnScreen") return true;
              return false;
            }))
          Step(f, 3);
      } else if (Player()->IsClosing() || Player()->IsSkipping()) {
        Step(f, 0.5);
      } else {
        Tap(f, 281, 500);
        Step(f, 0.35);
      }
    }
    Step(f, 3);
    return !Player();
  }

 private:
  drive::Driver& d_;
  bool draw_, trace_, paced_;
};

}  // namespace

int main(int argc, char** argv) {
  int height = 1218;
  std::string only;
  bool check = false, draw = false, trace = false, decodeTimes = false, paced = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--height") && i + 1 < argc)
      height = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
      only = argv[++i];
    else if (!std::strcmp(argv[i], "--check"))
      check = true;
    else if (!std::strcmp(argv[i], "--draw"))
      draw = true;
    else if (!std::strcmp(argv[i], "--trace"))
      trace = true;
    else if (!std::strcmp(argv[i], "--decode-times"))
      decodeTimes = true;
    else if (!std::strcmp(argv[i], "--paced"))
      paced = true;
    else {
      std::fprintf(
          stderr, "usage: %s [--height H] [--only BRANCH] [--check] [--draw] [--trace] [--paced]\n",
          argv[0]);
      return 2;
    }
  }
  eng::SetLogEcho(false);
  std::random_device rd;
  const auto data = std::filesystem::temp_directory_path() /
                    ("velmora-bench-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(data);

  app::HostConfig config;
  config.options.dataDir = data;
  config.options.bareStage = true;
  config.options.seed = 1;
  config.options.now = 1767225600;  // 2026-01-01 09:00 in Japan
  config.options.screenWidth = 563;
  config.options.screenHeight = height;
  config.pixels = true;
  config.beforeSetup = [](eng::Engine& e) {
    RegisterFrameworkComponents(e.registry());
    RegisterStoryComponents(e.registry());
  };
  std::string error;
  int status = 0;
  auto driver = drive::Driver::Create(config, &error, &status);
  if (!driver) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return status ? status : 1;
  }
  if (!driver->host().window()) {
    std::fprintf(stderr, "no offscreen device: the figures would leave out every picture\n");
    return 1;
  }
  if (decodeTimes) {
    // What one picture costs: reading and decoding it, then handing it to the GPU.
    auto& assets = eng::Assets::Current();
    for (const char* dir : {"SpriteAtlas/Story", "Sprites/Story/Background", "Sprites/Story/Still"})
      for (const auto& e : std::filesystem::directory_iterator(assets.root() / dir)) {
        if (e.path().extension() != ".png") continue;
        const auto t0 = Clock::now();
        eng::Image image;
        assets.decoder()->Decode(eng::ReadFileBytes(e.path()), image);
        const auto t1 = Clock::now();
        auto id = assets.gpu()->CreateTexture(image.width, image.height, image.rgba.data());
        const auto t2 = Clock::now();
        assets.gpu()->DestroyTexture(id);
        std::printf("%-28s %4dx%-4d decode %6.1f ms, upload %5.1f ms\n",
                    e.path().filename().c_str(), image.width, image.height,
                    std::chrono::duration<double, std::milli>(t1 - t0).count(),
                    std::chrono::duration<double, std::milli>(t2 - t1).count());
      }
    return 0;
  }
  Bench bench(*driver, draw, trace, paced);
  Figures warm;
  bench.Step(warm, 1);

  std::printf("%-12s %6s %9s %9s %7s %8s %8s %8s\n", "episode", "frames", "longest", "update",
              "slow", "MB before", "MB after", "textures");
  double worst = 0, worstGrowth = 0;
  bool allEnded = true;
  for (int b = ToInt(StoryBranch::Lv01); b < kStoryBranchCount; ++b) {
    const StoryBranch branch = ToBranch(b);
    if (!only.empty() && only != eng::EnumName(branch)) continue;
    for (int value : {1, 0}) {
      StoryManager::SaveChoiceHistory(branch, -1);
      Figures f;
      const int texturesBefore = eng::Assets::Current().loadedTextureCount();
      const double before = ResidentMb();
      const bool ended = bench.Play(branch, value, f);
      const double after = ResidentMb();
      const int texturesAfter = eng::Assets::Current().loadedTextureCount();
      allEnded = allEnded && ended;
      worst = std::max(worst, f.longestMs);
      worstGrowth = std::max(worstGrowth, after - before);
      std::printf("%-10s %d %6ld %7.1fms %7.1fms %7ld %8.1f %8.1f %4d->%d%s\n",
                  std::string(eng::EnumName(branch)).c_str(), value, f.frames, f.longestMs,
                  f.longestUpdateMs, f.slowFrames, before, after, texturesBefore, texturesAfter,
                  ended ? "" : "  did not end");
      std::fflush(stdout);
    }
  }
  std::printf("longest frame %.1f ms (budget %.0f ms); largest growth %.1f MB\n", worst, kBudgetMs,
              worstGrowth);
  driver.reset();
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  if (!allEnded) return 1;
  return check && worst > kBudgetMs ? 1 : 0;
}
