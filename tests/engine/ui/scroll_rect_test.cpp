#include <gtest/gtest.h>

#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace eng::testing {
namespace {

// A 400 x 400 view at the centre of the screen over a list 1200 high, top aligned: the list
// scrolls from y 0 (top shown) to 800 (bottom shown).
class ScrollTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Object* view = Box("View", nullptr, {0, 0}, {400, 400});
    view->AddComponent<ui::Image>();
    view->AddComponent<ui::RectMask2D>();
    content = CreateObject("Content", view);
    content->transform().SetAnchors({0, 1}, {1, 1});
    content->transform().SetPivot({0.5f, 1});
    content->transform().SetSizeDelta({0, 1200});
    scroll = view->AddComponent<ui::ScrollRect>();
    scroll->SetContent(content);
    row = MakeButton("Row", content, {0, -100}, {400, 200});  // the first row, at the top
    row->transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    row->OnClick(row, [this] { ++clicks; });
    Frames(1);
  }
  float Y() const { return content->transform().anchoredPosition().y; }

  Object* content = nullptr;
  ui::ScrollRect* scroll = nullptr;
  ui::Button* row = nullptr;
  int clicks = 0;
};

TEST_F(ScrollTest, DraggingMovesTheListAndCancelsTheClickOfTheRowUnderTheFinger) {
  ASSERT_EQ(events().world().Raycast({0, 100}), &row->object());
  Drag({0, 100}, {0, 400}, 10, false);  // starts on the row
  EXPECT_GT(Y(), 250);
  EXPECT_LE(Y(), 300);
  Up({0, 400});
  EXPECT_EQ(clicks, 0);
  Step(3);
  scroll->SetVerticalNormalizedPosition(1);
  Tap({0, 100});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, PullingPastTheEndStretchesAndSpringsBack) {
  Drag({0, 0}, {0, -300}, 10, false);  // pulls the top down
  float pulled = Y();
  EXPECT_LT(pulled, -50);
  EXPECT_GT(pulled, -280);  // less than the finger moved
  Up({0, -300});
  Step(0.1);
  EXPECT_GT(Y(), pulled);
  Step(1);
  EXPECT_NEAR(Y(), 0, 0.5f);
  EXPECT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollTest, AFlickGlidesOnSlowsDownAndStopsInsideTheEnds) {
  content->transform().SetSizeDelta({0, 8000});  // long enough that the glide ends on its own
  Drag({0, -150}, {0, 150}, 3);                  // 300 units in three frames
  float released = Y();
  Step(0.1);
  float glided = Y();
  EXPECT_GT(glided, released + 20);
  float speed = scroll->velocity().y;
  EXPECT_GT(speed, 0);
  Step(0.3);  // the speed falls by the deceleration rate each second: 0.135^0.3 is about 0.55
  EXPECT_NEAR(scroll->velocity().y / speed, 0.55f, 0.05f);
  Step(5);
  EXPECT_EQ(scroll->velocity().y, 0);
  float stopped = Y();
  EXPECT_LT(stopped, 7600);
  Step(1);
  EXPECT_EQ(Y(), stopped);

  // A flick past the end comes back inside it.
  content->transform().SetSizeDelta({0, 1200});
  scroll->SetNormalizedPosition({0, 0.9f});
  Drag({0, -150}, {0, 150}, 3);
  Step(5);
  EXPECT_EQ(scroll->velocity().y, 0);
  EXPECT_GE(Y(), -0.5f);
  EXPECT_LE(Y(), 800.5f);

  // Without inertia the list stops where the finger leaves it.
  scroll->SetNormalizedPosition({0, 1});
  scroll->SetInertia(false);
  Drag({0, -150}, {0, 150}, 3);
  released = Y();
  Step(0.5);
  EXPECT_EQ(Y(), released);
}

TEST_F(ScrollTest, ClampedListsNeverPassTheirEnds) {
  scroll->SetMovementType(ui::MovementType::Clamped);
  Drag({0, -190}, {0, 1100}, 4, false);  // the finger may leave the view
  EXPECT_FLOAT_EQ(Y(), 800);
  Up({0, 1100});
  Step(1);
  EXPECT_FLOAT_EQ(Y(), 800);
  Drag({0, 190}, {0, -1100}, 4);
  Step(2);
  EXPECT_NEAR(Y(), 0, 1e-3f);
}

TEST_F(ScrollTest, TheWheelAndTheNormalisedPosition) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // the top
  Vec2 p = Pixel({0, 0});
  engine->Input(Wheel{p.x, p.y, 2});
  Frames(1);
  EXPECT_FLOAT_EQ(Y(), 2 * scroll->scrollSensitivity());
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(Y(), 800);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(Y(), 400);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
  // A wheel outside the view moves nothing.
  Vec2 away = Pixel({0, 900});
  engine->Input(Wheel{away.x, away.y, 2});
  Frames(1);
  EXPECT_FLOAT_EQ(Y(), 400);
}

TEST(ScrollMath, RubberBandGrowsSlowerThanThePull) {
  float last = 0;
  for (float pull : {10.f, 100.f, 400.f, 2000.f}) {
    float shown = ui::ScrollRect::RubberDelta(pull, 400);
    EXPECT_GT(shown, last);
    EXPECT_LT(shown, pull);
    EXPECT_LT(shown, 400);
    EXPECT_FLOAT_EQ(ui::ScrollRect::RubberDelta(-pull, 400), -shown);
    last = shown;
  }
}

}  // namespace
}  // namespace eng::testing
