// Pictures of the home screen's living parts, drawn offscreen into the folder given as the first
// argument: the mini character at every stage with twenty balloons, a walk and a tap reaction,
// and each step of the tutorial.
//   SDL_VIDEODRIVER=offscreen build/asan/bin/home_life_shots /tmp/shots
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "home/balloons/balloon.h"
#include "home/tutorial/home_tutorial.h"
#include "tests/home/balloons/home_life_scene.h"
#include "tests/support/data_dir.h"
#include "tests/support/offscreen_shots.h"

// Builds one HomeLifeScene on an offscreen engine and saves a PNG for each moment worth seeing.
// The optional second argument picks one section. Without it the stages and tutorial sections run
// in that order on the same scene, while perf, noparticle and figure run only when named; an
// unknown name draws nothing and still returns 0. The lambda frames moves the scene on and shoot
// saves it, so what a picture shows depends on all the steps before it.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: home_life_shots OUTDIR\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  vtest::OffscreenShots shots;
  if (!shots.Open()) return 1;
  const auto data = std::filesystem::temp_directory_path() / "home_life_shots";
  vtest::MakeDataDir(data);
  // Declared before the engine because the platform keeps a bare pointer to it: locals are
  // destroyed in reverse order, so the preferences outlive the engine.
  vtest::MemoryPreferences prefs;
  eng::Platform p;
  vtest::PlaceDevice(p, data);
  p.preferences = &prefs;
  shots.Place(p);
  eng::Engine engine(p);
  auto complaints = eng::SubscribeLog([](eng::LogLevel level, std::string_view text) {
    // The text is a view with no guaranteed terminating zero, so it is printed by its length.
    if (level >= eng::LogLevel::Error)
      std::fprintf(stderr, "%.*s\n", int(text.size()), text.data());
  });
  HomeLifeScene::Register(engine);
  HomeLifeScene scene;
  scene.Build();
  auto frames = [&](double seconds) {
    // The cast drops the fraction: 0.25 s gives 15 steps, and anything under 1/60 s gives none.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.Frame(1.0 / 60);
  };
  auto shoot = [&](const std::string& name) {
    const std::string path = (out / (name + ".png")).string();
    shots.Write(engine, path);
    std::printf("%s  draw calls %d\n", path.c_str(), engine.drawCalls());
  };
  const std::string only = argc > 2 ? argv[2] : "";

  if (only == "perf") {
    // Twenty balloons, the figure walking: the cost of a frame without drawing, and the draw calls.
    scene.mini->Initialize();
    scene.balloons->Initialize({}, {}, nullptr);
    scene.balloons->UpdateBalloon(MiniCharaType::Lv03);
    scene.mini->UpdateCharacter(MiniCharaType::Lv03);
    scene.balloons->StartUpdate();
    scene.balloons->StartAdd();
    scene.balloons->AddMaxBalloons(BalloonType::Serif);
    scene.mini->StartLoopAction();
    // These 120 frames pass before the clock starts, so the first steps of the walk stay out of
    // the mean.
    frames(2);
    // NO_MINI and NO_PULSE each take one part out of the measured frames, so its cost is the
    // difference between two runs. Only the presence of the variable counts: NO_MINI=0 hides the
    // figure too.
    if (std::getenv("NO_MINI")) scene.mini->object().SetActive(false);
    if (std::getenv("NO_PULSE"))
      for (Balloon* b : scene.balloons->object().GetComponentsInChildren<Balloon>())
        b->StopScaleTween();
    // 1200 frames are 20 s of scene time, run as fast as they go. A total of 600,000 us would
    // print as 500.0 us a frame.
    const int n = 1200;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60);
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    std::printf("frame without drawing: %.1f us (mean of %d)\n", us / n, n);
    shoot("perf_20_balloons");
  }
  if (only == "noparticle") {
    scene.mini->Initialize();
    scene.mini->UpdateCharacter(MiniCharaType::Lv03);
    scene.mini->Character()->object().Find("Particle")->SetActive(false);
    frames(0.5);
    shoot("noparticle");
    // A std::function, because the lambda has to call itself by name. An inactive object ends its
    // branch, so its children are not listed even if they are active themselves. The width depth *
    // 2 pads an empty string, which indents depth 3 by six spaces.
    std::function<void(eng::Object*, int)> list = [&](eng::Object* o, int depth) {
      if (!o->activeSelf()) return;
      for (auto& c : o->components())
        if (dynamic_cast<eng::ui::Graphic*>(c.get()) || dynamic_cast<eng::SpriteRenderer*>(c.get()))
          std::printf("%*s%s : %s\n", depth * 2, "", o->name().c_str(),
                      std::string(c->TypeName()).c_str());
      for (eng::Object* ch : o->children()) list(ch, depth + 1);
    };
    list(scene.canvas, 0);
    std::printf("particles %d\n", scene.mini->Character()->Particle()->particleCount());
    scene.mini->Character()->object().Find("Particle")->SetActive(true);
    frames(0.5);
    shoot("withparticle");
  }
  if (only == "figure") {
    scene.mini->Initialize();
    scene.mini->UpdateCharacter(MiniCharaType::Lv03);
    // The scale and position are not put back; no other section runs in the same call.
    scene.mini->transform().SetLocalScale({3.2f, 3.2f, 1});
    scene.mini->transform().SetAnchoredPosition({0, -700});
    frames(0.5);
    shoot("figure");
  }
  if (only.empty() || only == "stages") {
    scene.mini->Initialize();
    scene.balloons->Initialize({}, {}, nullptr);
    const MiniCharaType stages[] = {
        MiniCharaType::Lv02,   MiniCharaType::Lv03,  MiniCharaType::Lv04,   MiniCharaType::Lv05,
        MiniCharaType::Lv06A,  MiniCharaType::Lv06B, MiniCharaType::Lv07Aa, MiniCharaType::Lv07Ab,
        MiniCharaType::Lv07Ba, MiniCharaType::Lv07Bb};
    bool first = true;
    for (MiniCharaType t : stages) {
      scene.balloons->UpdateBalloon(t);
      scene.mini->UpdateCharacter(t);
      // The balloons are filled once, after the first stage has been set on both parts; later
      // stages do not add more.
      if (first) {
        scene.balloons->AddMaxBalloons(BalloonType::Serif);
        first = false;
      }
      frames(1.2);
      shoot(std::string("home_") + std::string(eng::EnumName(t)));
    }
    // Goes four levels deep, 0 to 3, and prints world positions rounded to whole units.
    std::function<void(eng::Object*, int)> dump = [&](eng::Object* o, int depth) {
      if (!o->activeSelf() || depth > 3) return;
      const eng::Vec3 w = o->transform().position();
      std::printf("%*s%s (%.0f, %.0f)\n", depth * 2, "", o->name().c_str(), w.x, w.y);
      for (eng::Object* c : o->children()) dump(c, depth + 1);
    };
    // Runs after the loop above, so it describes the screen at the last stage, Lv07Bb.
    if (std::getenv("DUMP")) dump(scene.screen, 0);
    scene.mini->StartLoopAction();
    for (int i = 0; i < 4; ++i) {
      frames(0.9);
      shoot("loop_" + std::to_string(i));
    }
    scene.mini->ConfirmTapAction();
    frames(0.15);
    shoot("tap_reaction");
  }
  if (only.empty() || only == "tutorial") {
    scene.mini->Initialize();
    scene.balloons->Initialize({}, {}, nullptr);
    // After the stages section the scene still stands at Lv07Bb, so the tutorial sets its own
    // starting stage.
    scene.balloons->UpdateBalloon(MiniCharaType::Lv01);
    scene.effects->Initialized();
    scene.callOut->SetInteractable(false);
    int presses = 0;
    // Counts before it tests, so the 15th press brings the balloon and the 30th would bring
    // another.
    scene.callOut->OnClick(scene.callOut, [&] {
      if (++presses % 15 == 0) scene.balloons->AddTutorialBalloon(BalloonType::CallOut);
    });
    eng::Ref<HomeTutorial> tutorial =
        HomeTutorial::Create(scene.screen, scene.callOut, scene.footer, scene.balloons,
                             scene.effects, scene.mini, [] {});
    tutorial->StartScenario();
    auto tapPx = [&](eng::Vec2 px) {
      // Press and release each get a frame of their own, so the engine sees the finger down before
      // it sees it lifted.
      engine.Input(eng::PointerDown{px.x, px.y});
      engine.Frame(1.0 / 60);
      engine.Input(eng::PointerUp{px.x, px.y});
      engine.Frame(1.0 / 60);
    };
    auto tapText = [&] { tapPx(eng::Renderer::Current().WorldToScreen({0, -150})); };
    auto tapOn = [&](const eng::Object& o) {
      // Without a tap point nothing is pressed and no frame passes.
      if (auto at = engine.events().TapPoint(o)) tapPx(*at);
    };
    // Gives up after 80 taps, so a stuck scenario cannot hang the program; the next picture then
    // shows where it stopped. The reference is tested before each Progress call, and the last
    // second lets the step's delays run out.
    auto talkUntil = [&](int step) {
      for (int i = 0; i < 80 && tutorial && tutorial->Progress() < step; ++i) {
        tapText();
        frames(0.3);
      }
      frames(1.0);
    };
    // Gives the _imgBalloon child of the first active balloon, or null when no balloon is active.
    auto firstBalloon = [&]() -> eng::Object* {
      for (Balloon* b : scene.balloons->object().GetComponentsInChildren<Balloon>())
        if (b->object().activeInHierarchy()) return b->object().Find("_imgBalloon");
      return nullptr;
    };
    // The next three pictures lie 0.8, 2.2 and 3.2 s into the scenario.
    frames(0.8);
    shoot("tutorial_00_cover");
    frames(1.4);
    shoot("tutorial_00_dots");
    frames(1.0);
    shoot("tutorial_01_talk");
    // Taps on the text lead to steps 2, 4, 6, 8 and 10. Steps 2, 4, 6 and 8 go on only after a
    // balloon or button tap, so each talkUntil needs the taps before it.
    talkUntil(2);
    shoot("tutorial_02_tap_a_balloon");
    tapOn(*firstBalloon());
    frames(0.25);
    shoot("tutorial_03_popup");
    frames(0.8);
    shoot("tutorial_03_take_back");
    talkUntil(4);
    shoot("tutorial_04_call_out_button");
    // Exactly the fifteen presses that the click handler above needs for its balloon.
    for (int i = 0; i < 15; ++i) tapOn(scene.callOut->object());
    frames(1.6);
    shoot("tutorial_05_take_back");
    talkUntil(6);
    shoot("tutorial_06_tap_the_call_out");
    tapOn(*firstBalloon());
    frames(1.0);
    shoot("tutorial_07_take_back");
    talkUntil(8);
    shoot("tutorial_08_ten_balloons");
    for (int i = 0; i < 10; ++i) {
      if (eng::Object* b = firstBalloon()) tapOn(*b);
      frames(0.35);  // the burst ends before the next finger
      // Taken after the fifth tap, about halfway through the ten balloons.
      if (i == 4) shoot("tutorial_08_clearing");
    }
    frames(1.2);
    shoot("tutorial_09_take_back");
    talkUntil(10);
    shoot("tutorial_10_last_line");
    frames(1.0);
    shoot("tutorial_10_closing");
  }
  return 0;
}
