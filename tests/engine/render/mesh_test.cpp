// Nine-slicing, fills and the sepia and blur materials, on the pixels of an offscreen frame.
#include <gtest/gtest.h>

#include "engine/render/sprite_mesh.h"
#include "tests/engine/render/gpu.h"

namespace eng::test {
namespace {

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kBlack{0, 0, 0, 255};

class Meshes : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_GPU();
    r.SetScreen(200, 200);
    r.Begin();
  }
  // Draws a mesh built in screen pixels: the transform maps pixels to world units.
  void DrawMesh(const SpriteMesh& mesh, DrawState state) {
    r.list().Add({}, state, mesh.vertices, mesh.indices);
    Gpu::Get().Draw(r);
  }
  MeshOptions PixelSpace() const {
    // Local space in screen pixels with y up from the screen's bottom left.
    float k = 1 / r.pixelsPerUnit();
    MeshOptions o;
    o.toWorld = {k, 0, 0, k, -100 * k, -100 * k};
    o.unitsPerPixel = 1;
    return o;
  }
  Renderer r;
};

TEST_F(Meshes, NineSlicingKeepsCornersAndStretchesTheMiddle) {
  // A 30x30 picture with 10 px borders: red corners, green edges, blue centre.
  Image image = MakeImage(30, 30, [](int x, int y) {
    int edges = (x < 10 || x >= 20) + (y < 10 || y >= 20);
    Rgba c = edges == 2 ? kRed : edges == 1 ? kGreen : kBlue;
    return std::array<uint8_t, 4>{uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), 255};
  });
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::make_shared<Texture>(Gpu::Get().device(), std::move(image),
                                              TextureOptions{false, false});
  sprite->rect = {0, 0, 30, 30};
  sprite->border[0] = sprite->border[1] = sprite->border[2] = sprite->border[3] = 10;
  SpriteMesh mesh;
  // 120 x 60 pixels with its lower left at (40, 70) from the bottom.
  AppendSliced(mesh, sprite.get(), {40, 70, 120, 60}, PixelSpace());
  DrawState s;
  s.texture = sprite->texture.get();
  DrawMesh(mesh, s);
  auto& g = Gpu::Get();
  // Screen rows from the top: the sprite spans y 70..130, x 40..160.
  EXPECT_TRUE(Near(g.At(45, 75), kRed)) << "corner keeps its 10 px";
  EXPECT_TRUE(Near(g.At(155, 125), kRed));
  EXPECT_TRUE(Near(g.At(45, 100), kGreen)) << "left edge stretched";
  EXPECT_TRUE(Near(g.At(100, 75), kGreen)) << "top edge stretched";
  EXPECT_TRUE(Near(g.At(100, 100), kBlue)) << "centre stretched";
  EXPECT_TRUE(Near(g.At(55, 100), kBlue));
  EXPECT_TRUE(Near(g.At(35, 100), kBlack));
}

TEST_F(Meshes, FillsShowTheirShare) {
  struct Case {
    FillMethod method;
    float amount;
    int origin;
    Rgba topLeft, topRight, bottomLeft, bottomRight;  // quadrant centres
  };
  const Case cases[] = {
      {FillMethod::Horizontal, 0.5f, 0, kRed, kBlack, kRed, kBlack},
      {FillMethod::Horizontal, 0.5f, 1, kBlack, kRed, kBlack, kRed},
      {FillMethod::Vertical, 0.5f, 0, kBlack, kBlack, kRed, kRed},
      {FillMethod::Radial360, 0.25f, 0, kBlack, kRed, kBlack, kBlack},
      {FillMethod::Radial360, 0.75f, 0, kBlack, kRed, kRed, kRed},
      {FillMethod::Horizontal, 0, 0, kBlack, kBlack, kBlack, kBlack},
  };
  for (const auto& c : cases) {
    r.Begin();
    SpriteMesh mesh;
    MeshOptions o = PixelSpace();
    o.color = {1, 0, 0, 1};
    AppendFilled(mesh, nullptr, {0, 0, 200, 200}, o, c.method, c.amount, c.origin);
    DrawMesh(mesh, {});
    auto& g = Gpu::Get();
    std::string what = std::string(EnumName(c.method)) + " " + std::to_string(c.amount);
    EXPECT_TRUE(Near(g.At(50, 50), c.topLeft)) << what;
    EXPECT_TRUE(Near(g.At(150, 50), c.topRight)) << what;
    EXPECT_TRUE(Near(g.At(50, 150), c.bottomLeft)) << what;
    EXPECT_TRUE(Near(g.At(150, 150), c.bottomRight)) << what;
  }
}

TEST_F(Meshes, SepiaTonesColoursBrownish) {
  auto tex = SolidTexture(Gpu::Get().device(), 2, 2, {60, 120, 250, 255});
  DrawState s;
  s.texture = tex.get();
  s.material = MaterialKind::Sepia;
  AddPixelRect(r, 0, 0, 200, 200, {}, s, {1, 1, 1, 1});
  Gpu::Get().Draw(r);
  Rgba c = Gpu::Get().At(100, 100);
  EXPECT_GT(c.r, c.g);
  EXPECT_GT(c.g, c.b);
  EXPECT_LT(c.b, 250 / 2) << "the blue is gone";
}

TEST_F(Meshes, BlurSpreadsEdgesAndKeepsTheMiddle) {
  // A 40x40 picture: white square in the middle 20x20, clear around it.
  Image image = MakeImage(40, 40, [](int x, int y) {
    bool in = x >= 10 && x < 30 && y >= 10 && y < 30;
    return std::array<uint8_t, 4>{255, 255, 255, uint8_t(in ? 255 : 0)};
  });
  Texture tex(Gpu::Get().device(), std::move(image), TextureOptions{false, false});
  auto draw = [&](MaterialKind kind) {
    r.Begin();
    DrawState s;
    s.texture = &tex;
    s.material = kind;
    s.param = 6;
    AddPixelRect(r, 0, 0, 200, 200, {}, s, {1, 1, 1, 1});  // 5 screen pixels per texel
    Gpu::Get().Draw(r);
  };
  draw(MaterialKind::Normal);
  EXPECT_TRUE(Near(Gpu::Get().At(40, 100), kBlack)) << "just outside the square, sharp";
  draw(MaterialKind::Blur);
  Rgba halo = Gpu::Get().At(40, 100);
  EXPECT_GT(halo.r, 20) << "light spreads beyond the square";
  EXPECT_LT(halo.r, 200);
  EXPECT_TRUE(Near(Gpu::Get().At(100, 100), {255, 255, 255, 255}, 12)) << "middle stays white";
  Rgba edge = Gpu::Get().At(55, 100);
  EXPECT_LT(edge.r, 250) << "inside the edge is softened";
}

}  // namespace
}  // namespace eng::test
