#include <gtest/gtest.h>

#include "engine/ui/rect_math.h"
#include "ui_fixture.h"

namespace eng::testing {
namespace {

using ui::PlaceChild;
using ui::RectFields;

struct PlaceCase {
  const char* what;
  RectFields fields;
  Rect rect;           // expected, in the child's own space
  Vec2 pivotInParent;  // expected
};

// The parent is 400 x 200 with its pivot in the centre: own rect (-200, -100, 400, 200).
const PlaceCase kPlaceCases[] = {
    {"centred",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}},
     {-50, -25, 100, 50},
     {0, 0}},
    {"centred, moved",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -10}, {100, 50}},
     {-50, -25, 100, 50},
     {30, -10}},
    {"top left corner, pivot top left",
     {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}},
     {0, -50, 100, 50},
     {-190, 80}},
    {"stretched with insets",
     {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}},
     {-180, -90, 360, 180},
     {0, 0}},
    {"stretched, uneven insets",
     {{0, 0}, {1, 1}, {0.5f, 0.5f}, {5, -5}, {-30, -10}},
     {-185, -95, 370, 190},
     {5, -5}},
    {"bottom bar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 60}}, {-200, 0, 400, 60}, {0, -100}},
    {"right half, pivot right",
     {{0.5f, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {0, 0}},
     {-200, -100, 200, 200},
     {200, 0}},
};

TEST(RectLayout, ChildRectanglesFollowAnchorsPivotAndOffsets) {
  Rect parent{-200, -100, 400, 200};
  for (const auto& c : kPlaceCases) {
    auto p = PlaceChild(parent, c.fields);
    EXPECT_FLOAT_EQ(p.rect.x, c.rect.x) << c.what;
    EXPECT_FLOAT_EQ(p.rect.y, c.rect.y) << c.what;
    EXPECT_FLOAT_EQ(p.rect.width, c.rect.width) << c.what;
    EXPECT_FLOAT_EQ(p.rect.height, c.rect.height) << c.what;
    EXPECT_FLOAT_EQ(p.pivotInParent.x, c.pivotInParent.x) << c.what;
    EXPECT_FLOAT_EQ(p.pivotInParent.y, c.pivotInParent.y) << c.what;
  }
}

TEST(RectLayout, CanvasHeightFollowsTheScreensAspect) {
  struct {
    float w, h, canvasHeight;
  } cases[] = {{563, 1218, 2436}, {1080, 1920, 2002}, {1080, 2340, 2439.67f}, {1126, 2002, 2002}};
  for (auto& c : cases) {
    ui::ScreenMapping m{c.w, c.h};
    EXPECT_NEAR(m.canvasHeight(), c.canvasHeight, 0.5f) << c.w << "x" << c.h;
    // The screen's corners are the canvas's corners.
    Vec2 topLeft = m.ToWorld({0, 0});
    EXPECT_FLOAT_EQ(topLeft.x, -563);
    EXPECT_NEAR(topLeft.y, m.canvasHeight() / 2, 1e-3f);
  }
}

class RectGeometryTest : public UiTest {};

TEST_F(RectGeometryTest, NestedRectanglesLandWhereTheScreenShowsThem) {
  // A full-width header bar 200 high at the top, and a 100 x 100 icon 20 units in from its
  // left edge, scaled by 2 about its own centre.
  Object* bar = CreateObject("Bar", root);
  bar->transform().SetAnchors({0, 1}, {1, 1});
  bar->transform().SetPivot({0.5f, 1});
  bar->transform().SetSizeDelta({0, 200});
  Object* icon = CreateObject("Icon", bar);
  icon->transform().SetAnchors({0, 0.5f}, {0, 0.5f});
  icon->transform().SetAnchoredPosition({70, 0});
  icon->transform().SetLocalScale({2, 2, 1});

  auto barRect = events().ScreenRect(*bar);
  ASSERT_TRUE(barRect);
  EXPECT_FLOAT_EQ(barRect->x, 0);
  EXPECT_FLOAT_EQ(barRect->y, 0);
  EXPECT_FLOAT_EQ(barRect->width, 563);
  EXPECT_FLOAT_EQ(barRect->height, 100);
  auto iconRect = events().ScreenRect(*icon);
  ASSERT_TRUE(iconRect);
  // The icon's centre is 70 units from the left, 100 below the top; it spans 200 units.
  EXPECT_FLOAT_EQ(iconRect->x, (70 - 100) / 2.f);
  EXPECT_FLOAT_EQ(iconRect->y, 0);
  EXPECT_FLOAT_EQ(iconRect->width, 100);
  EXPECT_FLOAT_EQ(iconRect->height, 100);

  // An object outside any canvas has no screen rectangle.
  Object* loose = CreateObject("Loose");
  EXPECT_FALSE(events().ScreenRect(*loose));
}

TEST_F(RectGeometryTest, TheTransformsOwnPositionsAgreeWithTheLayout) {
  Object* bar = CreateObject("Bar", root);
  bar->transform().SetAnchors({0, 1}, {1, 1});
  bar->transform().SetPivot({0.5f, 1});
  bar->transform().SetSizeDelta({-100, 200});
  Object* badge = CreateObject("Badge", bar);
  badge->transform().SetAnchors({1, 0}, {1, 0});
  badge->transform().SetAnchoredPosition({-30, 40});
  Frames(1);
  auto agree = [&](Object* o) {
    Vec2 mine = ui::GeometryOf(*o).toWorld.Apply({0, 0});
    Vec3 theirs = o->transform().position();
    EXPECT_NEAR(mine.x, theirs.x, 1e-3f) << o->name();
    EXPECT_NEAR(mine.y, theirs.y, 1e-3f) << o->name();
  };
  agree(bar);
  agree(badge);
  EXPECT_NEAR(badge->transform().position().x, 563 - 50 - 30, 1e-3f);
  // A move of the local position (as a tween makes it) moves the laid-out rectangle.
  Rect before = events().ScreenRect(*badge).value();
  badge->transform().SetLocalPosition(badge->transform().localPosition() + Vec3{0, -100, 0});
  Frames(1);
  agree(badge);
  EXPECT_FLOAT_EQ(events().ScreenRect(*badge)->y, before.y + 50);
}

TEST_F(RectGeometryTest, AFrameInWhichNothingChangedLaysOutNothing) {
  Panel("Panel", nullptr, {0, 0}, {300, 300});
  Frames(1);
  long passes = events().world().layoutPasses();
  Frames(5);
  EXPECT_EQ(events().world().layoutPasses(), passes);

  root->Find("Panel")->transform().SetAnchoredPosition({10, 0});
  Frames(1);
  EXPECT_EQ(events().world().layoutPasses(), passes + 1);
  Frames(3);
  EXPECT_EQ(events().world().layoutPasses(), passes + 1);

  // A new colour or a fade is drawn from the graphic itself and moves nothing.
  root->Find("Panel")->GetComponent<ui::Image>()->SetColor({1, 0, 0, 1});
  root->Find("Panel")->AddComponent<ui::CanvasGroup>();
  Frames(1);
  long afterGroup = events().world().layoutPasses();
  root->Find("Panel")->GetComponent<ui::CanvasGroup>()->SetAlpha(0.5f);
  Frames(1);
  EXPECT_EQ(events().world().layoutPasses(), afterGroup);
}

}  // namespace
}  // namespace eng::testing
