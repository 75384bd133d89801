// An offscreen GLES window shared by the pixel tests, and small helpers to read what was drawn.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

#include "desktop/window.h"
#include "engine/assets/texture.h"
#include "engine/render/renderer.h"

namespace eng::test {

struct Rgba {
  int r, g, b, a;
};

class Gpu {
 public:
  static Gpu& Get() {
    // Kept open to the end: closing it unloads the GL driver, whose own small allocations
    // would then show up as leaks without a name.
    static Gpu* gpu = new Gpu();
    return *gpu;
  }
  GraphicsDevice* device() { return window_ ? &window_->graphics() : nullptr; }
  const std::string& error() const { return error_; }
  // Takes the GL context back after a test opened a window of its own.
  void MakeCurrent() {
    if (window_) window_->MakeCurrent();
  }

  // Draws what `renderer` collected at this size and reads it back.
  void Draw(Renderer& renderer, bool force = true) {
    drew_ = renderer.Draw(*device(), force);
    device()->ReadPixels(width_, height_, pixels_);
  }
  bool drew() const { return drew_; }
  Rgba At(int x, int y) const {
    size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
  }

 private:
  Gpu() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    window_ = desk::Window::Open({"test", 200, 200, false}, &error_);
  }
  std::unique_ptr<desk::Window> window_;
  std::string error_;
  std::vector<uint8_t> pixels_;
  int width_ = 0, height_ = 0;
  bool drew_ = false;
};

// A picture whose pixel (x, y from the top) is `colour(x, y)`.
template <class F>
Image MakeImage(int w, int h, F colour) {
  Image image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::array<uint8_t, 4> c = colour(x, y);
      std::copy(c.begin(), c.end(), image.rgba.begin() + (static_cast<size_t>(y) * w + x) * 4);
    }
  return image;
}

// A texture of one colour.
inline std::unique_ptr<Texture> SolidTexture(GraphicsDevice* gpu, int w, int h,
                                             std::array<uint8_t, 4> rgba) {
  Image image = MakeImage(w, h, [&](int, int) { return rgba; });
  return std::make_unique<Texture>(gpu, std::move(image), TextureOptions{false, false});
}

inline ::testing::AssertionResult Near(Rgba got, Rgba want, int tolerance = 8) {
  auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
  if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
    return ::testing::AssertionFailure()
           << "got (" << got.r << "," << got.g << "," << got.b << ") want (" << want.r << ","
           << want.g << "," << want.b << ")";
  return ::testing::AssertionSuccess();
}

// Pixel tests need the offscreen GLES context; without it they fail rather than pass unseen.
#define REQUIRE_GPU() \
  ASSERT_NE(::eng::test::Gpu::Get().device(), nullptr) << ::eng::test::Gpu::Get().error()

// Adds a rectangle given in screen pixels (from the top left) to the renderer's list.
inline void AddPixelRect(Renderer& r, float x, float y, float w, float h, const SortKey& key,
                         DrawState state, Color color, const float uv[4] = nullptr) {
  static constexpr float kWhole[4] = {0, 0, 1, 1};
  Vec2 corners[4] = {r.ScreenToWorld({x, y + h}), r.ScreenToWorld({x, y}),
                     r.ScreenToWorld({x + w, y}), r.ScreenToWorld({x + w, y + h})};
  r.list().AddQuad(key, state, corners, uv ? uv : kWhole, color);
}

}  // namespace eng::test
