// Drawing order, batching and skipping, checked on the pixels of an offscreen frame.
#include <gtest/gtest.h>

#include "tests/engine/render/gpu.h"

namespace eng::test {
namespace {

// Both colours are opaque, so a pixel shows just the rectangle in front.
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

// Gives each test a renderer with a 200 by 200 pixel screen and a frame already begun. A test that
// needs more than one frame calls Begin again itself, which starts a new list.
class DrawOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_GPU();
    r.SetScreen(200, 200);
    r.Begin();
  }
  Renderer r;
};

// Two rectangles over the same square, with their sort keys, the order they are added in and the
// one expected on top. The order of adding decides when the keys are equal.
struct OrderCase {
  const char* name;
  SortKey red, green;
  bool redAddedFirst;
  bool greenOnTop;
};

TEST_F(DrawOrder, LayersThenOrdersThenSmallerZInFrontThenHierarchy) {
  using L = SortingLayer;
  const OrderCase cases[] = {
      {"a later layer covers any order", {L::Event, 100, 0}, {L::UI, -5, 0}, true, true},
      {"Dialog lies above UI", {L::Dialog, 0, 0}, {L::UI, 999, 0}, true, false},
      {"a higher order covers", {L::Event, 4, 0}, {L::Event, 5, 0}, false, true},
      {"smaller z is in front", {L::Default, 0, -1}, {L::Default, 0, 0}, false, false},
      {"smaller z is in front, either way added",
       {L::Default, 0, 2},
       {L::Default, 0, 1},
       true,
       true},
      {"same key: added later is in front", {L::UI, 3, 0}, {L::UI, 3, 0}, true, true},
      {"same key: added later is in front (red last)", {L::UI, 3, 0}, {L::UI, 3, 0}, false, false},
  };
  for (const auto& c : cases) {
    r.Begin();
    if (c.redAddedFirst) AddPixelRect(r, 50, 50, 100, 100, c.red, {}, kRed);
    AddPixelRect(r, 50, 50, 100, 100, c.green, {}, kGreen);
    if (!c.redAddedFirst) AddPixelRect(r, 50, 50, 100, 100, c.red, {}, kRed);
    Gpu::Get().Draw(r);
    // (100, 100) is the centre of the square both rectangles cover.
    EXPECT_TRUE(
        Near(Gpu::Get().At(100, 100), c.greenOnTop ? Rgba{0, 255, 0, 255} : Rgba{255, 0, 0, 255}))
        << c.name;
  }
}

TEST_F(DrawOrder, ASortingGroupDrawsItsMembersTogetherAtItsOwnPlace) {
  // The group sits at order 0; its member's order 100 counts only inside it, so a
  // sprite at order 50 outside covers it.
  r.list().SetGroup(SortKey{SortingLayer::Default, 0, 0});
  AddPixelRect(r, 50, 50, 100, 100, {SortingLayer::Default, 100, 0}, {}, kRed);
  // The group has to be closed before the green sprite is added, or its order 50 would be compared
  // with 100 inside the group and red would win.
  r.list().SetGroup(std::nullopt);
  AddPixelRect(r, 50, 50, 100, 100, {SortingLayer::Default, 50, 0}, {}, kGreen);
  Gpu::Get().Draw(r);
  EXPECT_TRUE(Near(Gpu::Get().At(100, 100), {0, 255, 0, 255}));
}

TEST_F(DrawOrder, OneTextureAndStateIsOneBatch) {
  // Two textures with equal pixels: a batch is split by which texture is used, not by what it
  // looks like.
  auto a = SolidTexture(Gpu::Get().device(), 2, 2, {255, 255, 255, 255});
  auto b = SolidTexture(Gpu::Get().device(), 2, 2, {255, 255, 255, 255});
  DrawState sa, sb;
  sa.texture = a.get();
  sb.texture = b.get();
  for (int i = 0; i < 10; ++i) AddPixelRect(r, i * 10.f, 0, 8, 8, {}, sa, kRed);
  Gpu::Get().Draw(r);
  EXPECT_EQ(r.drawCalls(), 1);

  // The rectangles alternate a, b, a with equal keys, so joining the first and third into one
  // batch would break the order of adding. That order is kept even though they do not overlap.
  r.Begin();
  AddPixelRect(r, 0, 0, 8, 8, {}, sa, kRed);
  AddPixelRect(r, 10, 0, 8, 8, {}, sb, kRed);
  AddPixelRect(r, 20, 0, 8, 8, {}, sa, kRed);
  Gpu::Get().Draw(r);
  EXPECT_EQ(r.drawCalls(), 3) << "drawing order outranks batching";
}

TEST_F(DrawOrder, ClearAndOffscreenThingsAreNotDrawn) {
  AddPixelRect(r, 50, 50, 100, 100, {}, {}, Color{1, 0, 0, 0});
  AddPixelRect(r, 300, 300, 50, 50, {}, {}, kRed);
  // Nothing has been drawn yet: invisible quads are turned away when they are added.
  EXPECT_TRUE(r.list().items().empty());
  AddPixelRect(r, 190, 190, 50, 50, {}, {}, kRed);  // partly on screen
  EXPECT_EQ(r.list().items().size(), 1u);
}

// Without force, Draw may skip a frame equal to the last one drawn, and reports whether it drew.
// Setting the screen to the size it already has does not count as a change.
TEST_F(DrawOrder, AnUnchangedFrameIsNotDrawnAgain) {
  auto frame = [&](Color c) {
    r.Begin();
    AddPixelRect(r, 50, 50, 100, 100, {}, {}, c);
    Gpu::Get().Draw(r, /*force=*/false);
    return Gpu::Get().drew();
  };
  EXPECT_TRUE(frame(kRed));
  EXPECT_FALSE(frame(kRed));
  EXPECT_TRUE(frame(kGreen));
  r.SetScreen(200, 200);
  EXPECT_FALSE(frame(kGreen));
}

TEST_F(DrawOrder, AClipRectangleCutsWhatIsOutsideIt) {
  DrawState clipped;
  // The clip is in world units and starts at its lower left corner, which is (50, 150) in pixels
  // counted from the top. It leaves pixels 50 to 150 both ways, so 55 is inside while 45 and 155
  // are cut.
  clipped.clip = Rect{r.ScreenToWorld({50, 150}).x, r.ScreenToWorld({50, 150}).y,
                      100 / r.pixelsPerUnit(), 100 / r.pixelsPerUnit()};
  AddPixelRect(r, 0, 0, 200, 200, {}, clipped, kRed);
  Gpu::Get().Draw(r);
  EXPECT_TRUE(Near(Gpu::Get().At(100, 100), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(Gpu::Get().At(55, 55), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(Gpu::Get().At(45, 100), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(Gpu::Get().At(100, 155), {0, 0, 0, 255}));
}

}  // namespace
}  // namespace eng::test
