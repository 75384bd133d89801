// A running engine that draws offscreen into a small screen, with a resources folder of its own
// that a test fills with pictures.
#pragma once

#include <filesystem>
#include <fstream>

#include "desktop/window_images.h"
#include "engine/assets/assets.h"
#include "engine/render/renderer.h"
#include "engine_fixture.h"
#include "tests/engine/render/gpu.h"

namespace eng::test {

class SceneDraw : public eng::testing::EngineTest {
 protected:
  Platform MakePlatform() override {
    root = std::filesystem::temp_directory_path() /
           ("velmora-render-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    Platform p;
    p.graphics = Gpu::Get().device();
    p.images = &decoder;
    p.folders.resources = root;
    p.screenWidth = 200;
    p.screenHeight = 200;
    return p;
  }
  void TearDown() override {
    EngineTest::TearDown();
    std::filesystem::remove_all(root);
  }
  // Writes a picture of one colour (and its side file) under the resources folder.
  void WritePicture(const std::string& path, int w, int h, std::array<uint8_t, 4> rgba,
                    const std::string& side = "") {
    Image image = MakeImage(w, h, [&](int, int) { return rgba; });
    auto file = root / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(decoder.WritePng(image, file.c_str()));
    if (!side.empty()) std::ofstream(root / (path + ".sprite.json")) << side;
  }
  void WriteText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  }
  // Sets a component's field as a template would.
  static void SetField(Component& c, std::string_view name, std::string_view text) {
    bool found = false;
    c.Fields().ForEach([&](const FieldInfo& f) {
      if (f.name != name || found) return;
      found = true;
      std::string error;
      EXPECT_TRUE(f.setText(c, text, &error)) << name << ": " << error;
    });
    EXPECT_TRUE(found) << "no field " << name;
  }
  // Draws a frame and reads it back.
  void DrawFrame() {
    ASSERT_TRUE(engine->Draw(true));
    std::vector<uint8_t> px;
    Gpu::Get().device()->ReadPixels(width, height, pixels);
  }
  Rgba At(int x, int y) const {
    size_t i = (static_cast<size_t>(y) * width + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
  }
  // Screen pixels of a world point.
  Vec2 Screen(Vec2 world) { return engine->Global<Renderer>().WorldToScreen(world); }

  desk::SdlImageDecoder decoder;
  std::filesystem::path root;
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;
};

}  // namespace eng::test
