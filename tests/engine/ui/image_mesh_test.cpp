#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/image_mesh.h"
#include "ui_fixture.h"

namespace eng::testing {
namespace {

using ui::FillMethod;

float Area(const ui::UiMesh& m) {
  float a = 0;
  for (size_t i = 0; i + 2 < m.vertices.size(); i += 3) {
    Vec2 p = m.vertices[i].pos, q = m.vertices[i + 1].pos, r = m.vertices[i + 2].pos;
    a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
  }
  return a;
}

// Whether some triangle of the mesh covers the point.
bool Covers(const ui::UiMesh& m, Vec2 pt) {
  for (size_t i = 0; i + 2 < m.vertices.size(); i += 3) {
    Vec2 a = m.vertices[i].pos, b = m.vertices[i + 1].pos, c = m.vertices[i + 2].pos;
    auto side = [](Vec2 p, Vec2 q, Vec2 r) {
      return (q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y);
    };
    float d1 = side(a, b, pt), d2 = side(b, c, pt), d3 = side(c, a, pt);
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;
  }
  return false;
}

const Rect kRect{-100, -50, 200, 100};  // wide, so that fills are measured in its own square
const ui::SpriteMetrics kSprite{};

struct FillCase {
  const char* what;
  ui::FillSpec fill;
  float areaShare;
  Vec2 inside, outside;  // points of the rectangle on either side of the fill's edge
};

const FillCase kFills[] = {
    {"horizontal from the left", {FillMethod::Horizontal, 0, 0.3f, true}, 0.3f, {-50, 0}, {0, 0}},
    {"horizontal from the right", {FillMethod::Horizontal, 1, 0.3f, true}, 0.3f, {90, 0}, {0, 0}},
    {"vertical from the top", {FillMethod::Vertical, 1, 0.25f, true}, 0.25f, {0, 40}, {0, 0}},
    {"radial 360 from the top, clockwise, a quarter",
     {FillMethod::Radial360, 2, 0.25f, true},
     0.25f,
     {50, 25},
     {-50, 25}},
    {"radial 360 from the top, anticlockwise, a quarter",
     {FillMethod::Radial360, 2, 0.25f, false},
     0.25f,
     {-50, 25},
     {50, 25}},
    {"radial 360 from the bottom, three quarters",
     {FillMethod::Radial360, 0, 0.75f, true},
     0.75f,
     {-50, 25},
     {50, -25}},
    {"radial 180 along the bottom, half",
     {FillMethod::Radial180, 0, 0.5f, true},
     0.5f,
     {-50, 0},
     {50, 0}},
    {"radial 90 from the lower left, half",
     {FillMethod::Radial90, 0, 0.5f, true},
     0.5f,
     {-90, 40},
     {90, -40}},
};

TEST(ImageMesh, FillsCoverTheirShareOnTheRightSide) {
  for (const auto& c : kFills) {
    ui::UiMesh m;
    ui::BuildFilled(m, kRect, kSprite, {}, c.fill);
    EXPECT_NEAR(Area(m), kRect.width * kRect.height * c.areaShare, 1) << c.what;
    EXPECT_TRUE(Covers(m, c.inside)) << c.what;
    EXPECT_FALSE(Covers(m, c.outside)) << c.what;
  }
  ui::UiMesh empty, full;
  ui::BuildFilled(empty, kRect, kSprite, {}, {FillMethod::Radial360, 0, 0, true});
  ui::BuildFilled(full, kRect, kSprite, {}, {FillMethod::Radial360, 0, 1, true});
  EXPECT_TRUE(empty.empty());
  EXPECT_NEAR(Area(full), 20000, 1);
}

TEST(ImageMesh, SlicingKeepsTheCornersAtTheirSize) {
  ui::SpriteMetrics s;
  s.sizePixels = {60, 60};
  s.pixelsPerUnit = 100;
  s.border[0] = s.border[1] = s.border[2] = s.border[3] = 20;
  ui::UiMesh m;
  ui::BuildSliced(m, {0, 0, 300, 100}, s, {}, true);
  ASSERT_EQ(m.vertices.size(), 9u * 6);
  // The lower left quad is the 20 x 20 corner and shows the corner of the texture.
  EXPECT_FLOAT_EQ(m.vertices[0].pos.x, 0);
  EXPECT_FLOAT_EQ(m.vertices[2].pos.x, 20);
  EXPECT_FLOAT_EQ(m.vertices[2].pos.y, 20);
  EXPECT_FLOAT_EQ(m.vertices[2].uv.x, 1 / 3.f);
  // Narrower than its borders, the borders shrink in proportion; without a centre, eight quads.
  ui::UiMesh narrow;
  ui::BuildSliced(narrow, {0, 0, 20, 100}, s, {}, false);
  EXPECT_NEAR(Area(narrow), 20 * 100, 0.01f);
  EXPECT_EQ(narrow.vertices.size(), 6u * 6);  // the middle column is empty
  // At 200 pixels a unit the borders are half as wide in layout units.
  s.pixelsPerUnit = 200;
  ui::UiMesh dense;
  ui::BuildSliced(dense, {0, 0, 300, 100}, s, {}, true);
  EXPECT_FLOAT_EQ(dense.vertices[2].pos.x, 10);
  EXPECT_FLOAT_EQ(dense.vertices[2].uv.x, 1 / 3.f);
}

TEST(ImageMesh, PreservedAspectFitsInsideAndFollowsThePivot) {
  Rect wide{-100, -50, 200, 100};  // pivot in the centre
  Rect r = ui::PreserveAspect(wide, {50, 50});
  EXPECT_FLOAT_EQ(r.width, 100);
  EXPECT_FLOAT_EQ(r.height, 100);
  EXPECT_FLOAT_EQ(r.x, -50);
  Rect left{0, 0, 200, 100};  // pivot at the lower left
  EXPECT_FLOAT_EQ(ui::PreserveAspect(left, {50, 50}).x, 0);
}

class ImageTest : public UiTest {};

TEST_F(ImageTest, NativeSizeIsSizeTimes100OverPixelsPerUnit) {
  auto sprite = std::make_shared<Sprite>();
  sprite->rect = {0, 0, 64, 32};
  sprite->ppu = 50;
  ui::Image* img = Panel("Icon", nullptr, {0, 0}, {10, 10});
  img->SetSprite(sprite);
  img->SetNativeSize();
  EXPECT_FLOAT_EQ(img->transform().sizeDelta().x, 128);
  EXPECT_FLOAT_EQ(img->transform().sizeDelta().y, 64);
  // Stretched anchors keep their stretch: only the size along each axis is set.
  Object* bar = CreateObject("Bar", root);
  bar->transform().SetAnchors({0, 0.5f}, {1, 0.5f});
  auto* b = bar->AddComponent<ui::Image>();
  b->SetSprite(sprite);
  b->SetNativeSize();
  EXPECT_FLOAT_EQ(bar->transform().sizeDelta().x, 128 - 1126);
}

}  // namespace
}  // namespace eng::testing
