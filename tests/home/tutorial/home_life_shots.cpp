// Pictures of the home screen's living parts, drawn offscreen into the folder given as the first
// argument: the mini character at every stage with twenty balloons, a walk and a tap reaction,
// and each step of the tutorial.
//   SDL_VIDEODRIVER=offscreen build/asan/bin/home_life_shots /tmp/shots
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "desktop/window.h"
#include "desktop/window_images.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "home/balloons/balloon.h"
#include "home/tutorial/home_tutorial.h"
#include "tests/home/balloons/home_life_scene.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: home_life_shots OUTDIR\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  std::string why;
  auto window = desk::Window::Open({.width = 563, .height = 1218, .visible = false}, &why);
  if (!window) {
    std::fprintf(stderr, "%s\n", why.c_str());
    return 1;
  }
  desk::SdlImageDecoder decoder;
  const auto data = std::filesystem::temp_directory_path() / "home_life_shots";
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data / "files");
  std::filesystem::create_directories(data / "cache");
  eng::Platform p;
  p.graphics = &window->graphics();
  p.images = &decoder;
  p.folders.resources = VELMORA_RESOURCES_DIR;
  p.folders.files = p.folders.persistent = data / "files";
  p.folders.cache = data / "cache";
  p.identity.company = "Vekk";
  p.identity.product = "Velmora";
  eng::Engine engine(p);
  auto complaints = eng::SubscribeLog([](eng::LogLevel level, std::string_view text) {
    if (level >= eng::LogLevel::Error)
      std::fprintf(stderr, "%.*s\n", int(text.size()), text.data());
  });
  HomeLifeScene::Register(engine);
  HomeLifeScene scene;
  scene.Build();
  auto frames = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.Frame(1.0 / 60);
  };
  auto shoot = [&](const std::string& name) {
    engine.Draw(true);
    eng::Image image;
    window->graphics().ReadPixels(image.width, image.height, image.rgba);
    const std::string path = (out / (name + ".png")).string();
    decoder.WritePng(image, path.c_str());
    std::printf("%s  draw calls %d\n", path.c_str(), engine.drawCalls());
  };
  const std::string only = argc > 2 ? argv[2] : "";

  if (only == "noparticle") {
    scene.mini->Initialize();
    scene.mini->UpdateCharacter(MiniCharaType::Lv03);
    scene.mini->Character()->object().Find("Particle")->SetActive(false);
    frames(0.5);
    shoot("noparticle");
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
      if (first) {
        scene.balloons->AddMaxBalloons(BalloonType::Serif);
        first = false;
      }
      frames(1.2);
      shoot(std::string("home_") + std::string(eng::EnumName(t)));
    }
    std::function<void(eng::Object*, int)> dump = [&](eng::Object* o, int depth) {
      if (!o->activeSelf() || depth > 3) return;
      const eng::Vec3 w = o->transform().position();
      std::printf("%*s%s (%.0f, %.0f)\n", depth * 2, "", o->name().c_str(), w.x, w.y);
      for (eng::Object* c : o->children()) dump(c, depth + 1);
    };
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
  return 0;
}
