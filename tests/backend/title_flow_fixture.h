// The title flow's scenes on a bare engine over a temporary data directory: the built pictures
// and templates, a fake network, and (for pictures) an offscreen screen of a phone's size. Fails
// a test on any complaint (a sprite, template or glyph found nowhere).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "backend/backend_components.h"
#include "backend/backend_hooks.h"
#include "backend/title_flow_components.h"
#include "desktop/window.h"
#include "desktop/window_images.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/framework_components.h"
#include "tests/storage/fake_http.h"
#include "tests/storage/storage_engine.h"
#include "tests/support/shot_path.h"

namespace titleflow {

// The storage tests' bare engine over a temporary data directory, quiet in the log.
class GameTest : public StorageTest {
 protected:
  void SetUp() override {
    eng::SetLogEcho(false);
    StorageTest::SetUp();
  }
};

}  // namespace titleflow

class TitleFlowTest : public titleflow::GameTest {
 protected:
  void Configure(eng::Platform& p) override {
    namespace fs = std::filesystem;
    const fs::path res = root / "res", built = VELMORA_RESOURCES_DIR;
    if (!fs::exists(res)) {
      fs::create_directories(res / "Scenes");
      fs::create_directories(res / "infos");
      for (const char* dir : {"SpriteAtlas", "Sprites", "Prefabs", "Sounds"})
        fs::create_directory_symlink(built / dir, res / dir);
      for (auto& e : fs::directory_iterator(built / "Scenes"))
        fs::copy_file(e.path(), res / "Scenes" / e.path().filename());
      for (auto& e : fs::directory_iterator(built / "infos"))
        if (e.is_regular_file()) fs::copy_file(e.path(), res / "infos" / e.path().filename());
    }
    p.http = &http;
    p.images = &decoder;
    p.folders.resources = res;
    if (drawn) {
      p.graphics = Screen() ? &Screen()->graphics() : nullptr;
      p.screenWidth = 563;
      p.screenHeight = 1218;
    }
  }
  // Writes a resource of the test's own (a table, a stand-in scene) over the built one.
  void WriteResource(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root / "res" / path).parent_path());
    std::filesystem::remove(root / "res" / path);
    std::ofstream(root / "res" / path) << text;
  }
  void StartGame() {
    complaints = eng::SubscribeLog([](eng::LogLevel level, std::string_view text) {
      if (level == eng::LogLevel::Complaint) ADD_FAILURE() << text;
    });
    RegisterFrameworkComponents(engine->registry());
    RegisterBackendComponents(engine->registry());
    RegisterTitleFlowComponents(engine->registry());
  }
  void LoadScene(const std::string& name) {
    eng::SceneManager::LoadScene(name);
    Frames(2);  // the load, then the scene's start
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      http.Poll();
      engine->Frame(1.0 / 60);
    }
  }
  void Step(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
  std::string SceneName() { return engine->scenes().active().name(); }
  eng::Object* Find(const std::string& path) {
    for (eng::Object* r : engine->scenes().active().roots())
      if (path == r->name())
        return r;
      else if (path.rfind(r->name() + "/", 0) == 0)
        if (eng::Object* o = r->Find(path.substr(r->name().size() + 1))) return o;
    return nullptr;
  }
  std::string TextOf(const std::string& path) {
    eng::Object* o = Find(path);
    auto* text = o ? o->GetComponent<eng::ui::Text>() : nullptr;
    return text ? text->text() : "(no text at " + path + ")";
  }
  // A tap on a button that a player can see.
  void Tap(const std::string& path) {
    eng::Object* o = Find(path);
    ASSERT_TRUE(o && o->activeInHierarchy()) << path << " is not on screen";
    auto* button = o->GetComponent<eng::ui::Button>();
    ASSERT_TRUE(button && button->IsInteractable()) << path << " cannot be tapped";
    button->Press();
    Frames(1);
  }
  // Draws the frame and writes it under the shots folder (VELMORA_SHOTS or the temp folder).
  // Returns the pixels, rows from the top.
  eng::Image Shot(const std::string& name) {
    eng::Image image;
    if (!Screen()) {
      ADD_FAILURE() << "no offscreen screen: " << screenError;
      return image;
    }
    EXPECT_TRUE(engine->Draw(true));
    Screen()->graphics().ReadPixels(image.width, image.height, image.rgba);
    const std::filesystem::path out = vtest::ShotPath(name + ".png");
    EXPECT_TRUE(decoder.WritePng(image, out.c_str()));
    return image;
  }
  static desk::Window* Screen() {
    // One window for the whole run: closing it unloads the GL driver.
    static desk::Window* window = [] {
      setenv("SDL_VIDEODRIVER", "offscreen", 0);
      return desk::Window::Open({"velmora-test", 563, 1218, false}, &screenError).release();
    }();
    return window;
  }
  static std::array<int, 3> At(const eng::Image& image, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * image.width + x) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
  }

  bool drawn = false;
  FakeHttp http;
  desk::SdlImageDecoder decoder;
  std::shared_ptr<void> complaints;
  static inline std::string screenError;
};
