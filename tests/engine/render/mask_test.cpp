// Sprite masks (alpha cutoff, custom range, inside and outside) and the UI's stencil levels.
#include <gtest/gtest.h>

#include "tests/engine/render/gpu.h"

namespace eng::test {
namespace {

constexpr Color kRed{1, 0, 0, 1};
// A hidden sprite leaves the black background.
constexpr Rgba kShown{255, 0, 0, 255}, kHidden{0, 0, 0, 255};

class Masks : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_GPU();
    r.SetScreen(200, 200);
    r.Begin();
    // The mask's picture: opaque on its left half, half transparent on the right.
    Image image = MakeImage(4, 1, [](int x, int) {
      return std::array<uint8_t, 4>{255, 255, 255, uint8_t(x < 2 ? 255 : 128)};
    });
    maskTexture = std::make_unique<Texture>(Gpu::Get().device(), std::move(image),
                                            TextureOptions{false, false});
  }
  // A mask over the whole screen, cut at `cutoff`, affecting (back, front] when ranged.
  void AddMask(float cutoff, std::optional<std::pair<int, int>> range = std::nullopt) {
    MaskShape m;
    // The shape holds a plain pointer, so the fixture owns the texture and keeps it until the
    // frame is drawn.
    m.texture = maskTexture.get();
    m.cutoff = cutoff;
    if (range) {
      m.customRange = true;
      // SortValue joins layer and order into one number, so the range is compared across layers as
      // well.
      m.back = SortValue(SortingLayer::Event, range->first);
      m.front = SortValue(SortingLayer::Event, range->second);
    }
    // From the bottom left clockwise. Picture rows count from the top, so the bottom corners take
    // the larger v.
    Vec2 c[4] = {r.ScreenToWorld({0, 200}), r.ScreenToWorld({0, 0}), r.ScreenToWorld({200, 0}),
                 r.ScreenToWorld({200, 200})};
    float uv[4] = {0, 0, 1, 1};
    m.vertices = {MakeVertex(c[0], uv[0], uv[3], {}), MakeVertex(c[1], uv[0], uv[1], {}),
                  MakeVertex(c[2], uv[2], uv[1], {}), MakeVertex(c[3], uv[2], uv[3], {})};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    m.indices = {0, 1, 2, 0, 2, 3};
    r.list().AddMask(std::move(m));
  }
  void AddSprite(MaskInteraction interaction, int order = 5, float y = 0, float h = 200) {
    DrawState s;
    s.maskInteraction = interaction;
    AddPixelRect(r, 0, y, 200, h, {SortingLayer::Event, order, 0}, s, kRed);
  }
  Renderer r;
  std::unique_ptr<Texture> maskTexture;
};

TEST_F(Masks, InsideAndOutsideFollowTheCutoff) {
  // A sprite setting and a cutoff, with what is expected on the opaque left half and on the half
  // transparent right.
  struct Case {
    MaskInteraction interaction;
    float cutoff;
    Rgba left, right;
  };
  const Case cases[] = {
      {MaskInteraction::VisibleInsideMask, 0.62f, kShown, kHidden},
      {MaskInteraction::VisibleOutsideMask, 0.62f, kHidden, kShown},
      {MaskInteraction::VisibleInsideMask, 0.2f, kShown, kShown},
      {MaskInteraction::None, 0.62f, kShown, kShown},
  };
  for (const auto& c : cases) {
    // A new frame, so that the mask of the case before does not add to this one.
    r.Begin();
    AddMask(c.cutoff);
    AddSprite(c.interaction);
    Gpu::Get().Draw(r);
    EXPECT_TRUE(Near(Gpu::Get().At(40, 100), c.left)) << int(c.interaction) << " " << c.cutoff;
    EXPECT_TRUE(Near(Gpu::Get().At(160, 100), c.right)) << int(c.interaction) << " " << c.cutoff;
  }
}

TEST_F(Masks, ACustomRangeAffectsOnlyOrdersAboveItsBackUpToItsFront) {
  // Range (3, 5]: orders 4 and 5 are cut, 3 and 6 are not.
  AddMask(0.62f, std::pair{3, 5});
  // One strip 50 pixels high for each order, sampled at its middle row and at x = 40, where the
  // mask is opaque. The sprites show outside the mask, so a strip the mask affects turns black
  // there.
  const int orders[] = {3, 4, 5, 6};
  for (int i = 0; i < 4; ++i)
    AddSprite(MaskInteraction::VisibleOutsideMask, orders[i], i * 50.f, 50);
  Gpu::Get().Draw(r);
  const bool cut[] = {false, true, true, false};
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(Near(Gpu::Get().At(40, i * 50 + 25), cut[i] ? kHidden : kShown)) << orders[i];
}

TEST_F(Masks, WithoutAnyMaskInsideShowsNothingAndOutsideShowsAll) {
  // The upper half holds the inside sprite, the lower half the outside one.
  AddSprite(MaskInteraction::VisibleInsideMask, 5, 0, 100);
  AddSprite(MaskInteraction::VisibleOutsideMask, 5, 100, 100);
  Gpu::Get().Draw(r);
  EXPECT_TRUE(Near(Gpu::Get().At(100, 50), kHidden));
  EXPECT_TRUE(Near(Gpu::Get().At(100, 150), kShown));
}

TEST_F(Masks, UiStencilLevelsNest) {
  // A panel mask raises the level to 1 over the middle; content tests level 1.
  DrawState write;
  write.stencil = StencilMode::Increment;
  write.stencilRef = 0;
  // Mask and content have the same sort key, so the order of adding puts the mask first. The other
  // way round, the content would be tested before the level is raised.
  AddPixelRect(r, 50, 50, 100, 100, {SortingLayer::UI, 0, 0}, write, kRed);
  DrawState test;
  test.stencil = StencilMode::Equal;
  test.stencilRef = 1;
  AddPixelRect(r, 0, 0, 200, 200, {SortingLayer::UI, 0, 0}, test, kRed);
  Gpu::Get().Draw(r);
  EXPECT_TRUE(Near(Gpu::Get().At(100, 100), kShown));
  // The content covers the whole screen, but here the level is still 0 and the test for 1 fails.
  EXPECT_TRUE(Near(Gpu::Get().At(20, 20), kHidden)) << "outside the panel mask";
}

}  // namespace
}  // namespace eng::test
