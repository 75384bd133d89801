/*
 * Checks which object a point on the screen reaches and whether a tap there has any effect. Hit
 * asks the raycast directly, while Tap goes through the whole input path and is judged by click
 * counters. The two can differ: a disabled button is still hit but does not click. TapPoint
 * answers the reverse question, giving a screen point where an object can be tapped, or nothing.
 * Frames are run after building a scene so that it is up to date before the raycast is asked.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "ui_fixture.h"

namespace eng::testing {
namespace {

class HitTest : public UiTest {
 protected:
  // A button with a click counter.
  ui::Button* Counted(const std::string& name, Object* parent, Vec2 pos, Vec2 size, int& clicks) {
    ui::Button* b = MakeButton(name, parent, pos, size);
    // The counter is held by reference, so it has to outlive every tap that can reach the button.
    b->OnClick(b, [&clicks] { ++clicks; });
    return b;
  }
  Object* Hit(Vec2 world) { return events().world().Raycast(world); }
};

TEST_F(HitTest, TheTopmostTargetInDrawingOrderWins) {
  int under = 0, over = 0;
  Counted("Under", nullptr, {0, 0}, {300, 300}, under);
  Counted("Over", nullptr, {100, 0}, {300, 300}, over);
  Frames(1);
  // Under spans x -150 to 150 and Over -50 to 250. 200 lies on Over alone, -100 on Under alone,
  // and the tap at 50 on both.
  EXPECT_EQ(Hit({200, 0})->name(), "Over");
  EXPECT_EQ(Hit({-100, 0})->name(), "Under");
  EXPECT_EQ(Hit({600, 0}), nullptr);
  Tap({50, 0});
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);

  // Moving the lower one last among its siblings draws it on top.
  root->Find("Under")->SetAsLastSibling();
  Tap({50, 0});
  EXPECT_EQ(under, 1);
}

TEST_F(HitTest, ANestedCanvasWithItsOwnSortingLiesAboveLaterSiblings) {
  int dialog = 0, screen = 0;
  Object* d = Box("DialogLayer", nullptr, {0, 0}, {400, 400});
  auto* c = d->AddComponent<ui::Canvas>();
  Counted("Ok", d, {0, 0}, {200, 200}, dialog);
  Counted("Screen", nullptr, {0, 0}, {400, 400}, screen);
  Frames(1);
  EXPECT_EQ(Hit({0, 0})->name(), "Screen");  // without its own sorting it is hierarchy order
  // From here the canvas is sorted by layer and order, so Ok comes out above Screen although
  // Screen is the later sibling.
  c->SetOverrideSorting(true);
  c->SetSortingLayer(SortingLayer::Dialog);
  Tap({0, 0});
  EXPECT_EQ(dialog, 1);
  EXPECT_EQ(screen, 0);
  // A higher order on the same layer wins the other way round.
  auto* sc = root->Find("Screen")->AddComponent<ui::Canvas>();
  sc->SetOverrideSorting(true);
  sc->SetSortingLayer(SortingLayer::Dialog);
  sc->SetSortingOrder(5);
  Tap({0, 0});
  EXPECT_EQ(screen, 1);
}

TEST_F(HitTest, WhatLetsTapsThroughAndWhatStopsThem) {
  int below = 0;
  Counted("Below", nullptr, {0, 0}, {400, 400}, below);
  ui::Image* cover = Panel("Cover", nullptr, {0, 0}, {400, 400});
  Frames(1);
  // The cover is a plain image without a button, and that is enough to stop a tap.
  EXPECT_EQ(Hit({0, 0})->name(), "Cover");

  cover->SetRaycastTarget(false);
  Tap({0, 0});
  EXPECT_EQ(below, 1);

  cover->SetRaycastTarget(true);
  auto* group = cover->object().AddComponent<ui::CanvasGroup>();
  // The image is a raycast target again, so it is the group alone that lets this tap through.
  group->SetBlocksRaycasts(false);
  Tap({0, 0});
  EXPECT_EQ(below, 2);

  group->SetBlocksRaycasts(true);
  // With both switches back on, the count must stay at 2.
  Tap({0, 0});
  EXPECT_EQ(below, 2);
  // What the driver reports of it: its colour's alpha times its groups'.
  cover->SetAlpha(0.5f);
  group->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(ui::VisibleAlpha(cover->object()), 0.25f);

  // An inactive cover stops nothing.
  cover->object().SetActive(false);
  Tap({0, 0});
  EXPECT_EQ(below, 3);
}

TEST_F(HitTest, APressIsSeenInItsOwnFrameWhereverItLands) {
  EXPECT_FALSE(events().PressThisFrame());
  // The press is recorded even though no object receives it. It lasts until the next frame, and
  // the later release does not count as a press.
  Down({300, -700});  // on nothing at all
  ASSERT_TRUE(events().PressThisFrame());
  EXPECT_FLOAT_EQ(events().PressThisFrame()->x, 300);
  EXPECT_FLOAT_EQ(events().PressThisFrame()->y, -700);
  Frames(1);
  EXPECT_FALSE(events().PressThisFrame());
  Up({300, -700});
  EXPECT_FALSE(events().PressThisFrame());
}

TEST_F(HitTest, AMaskClipsTapsToItsRectangle) {
  int clicks = 0;
  Object* view = Box("View", nullptr, {0, 0}, {200, 200});
  view->AddComponent<ui::RectMask2D>();
  // The row spans y 50 to 250 and the view -100 to 100, leaving 50 to 100 visible. So y 80 hits,
  // while y 150, the row's own centre, is cut off.
  Counted("Row", view, {0, 150}, {200, 200}, clicks);  // half of it sticks out at the top
  Frames(1);
  EXPECT_EQ(Hit({0, 80})->name(), "Row");
  EXPECT_EQ(Hit({0, 150}), nullptr);
  Tap({0, 150});
  EXPECT_EQ(clicks, 0);
}

TEST_F(HitTest, InteractableComesFromTheButtonAndEveryGroupAbove) {
  int clicks = 0;
  Object* area = Box("Area", nullptr, {0, 0}, {600, 600});
  auto* group = area->AddComponent<ui::CanvasGroup>();
  ui::Button* b = Counted("Ok", area, {0, 0}, {200, 120}, clicks);
  Frames(1);
  ASSERT_TRUE(events().TapPoint(b->object()));

  b->SetInteractable(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  // No tap point is offered for a button that would ignore the tap, although it is in plain view.
  EXPECT_FALSE(events().TapPoint(b->object()));
  // It still catches the tap: nothing below it is reached.
  EXPECT_EQ(Hit({0, 0})->name(), "Ok");

  b->SetInteractable(true);
  // The button's own switch is on again, so only the group above it can be what blocks the click.
  group->SetInteractable(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(events().TapPoint(b->object()));

  group->SetInteractable(true);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(HitTest, TapPointFindsTheUncoveredPartOfAButtonOrNone) {
  int clicks = 0;
  ui::Button* b = Counted("Wide", nullptr, {0, 0}, {400, 120}, clicks);
  // The button spans x -200 to 200, which leaves only the strip from 90 to 200 free. Its centre is
  // covered, so a TapPoint that always gave the centre would fail.
  Panel("LeftCover", nullptr, {-60, 0}, {300, 200});  // covers x -210..90
  Frames(1);
  auto p = events().TapPoint(b->object());
  ASSERT_TRUE(p);
  // TapPoint answers in screen coordinates; they are mapped back to world units to compare with
  // the layout.
  Vec2 world = events().world().mapping().ToWorld(*p);
  EXPECT_GT(world.x, 90);
  EXPECT_LT(world.x, 200);
  // Sent to the engine as it is, in screen coordinates, to prove that the point really clicks the
  // button.
  engine->Input(PointerDown{p->x, p->y});
  Frames(1);
  engine->Input(PointerUp{p->x, p->y});
  Frames(1);
  EXPECT_EQ(clicks, 1);

  // 500 by 300 over a button of 400 by 120 leaves no part free.
  Panel("FullCover", nullptr, {0, 0}, {500, 300});
  Frames(1);
  EXPECT_FALSE(events().TapPoint(b->object()));
  // A button off the screen cannot be reached either.
  ui::Button* away = Counted("Away", nullptr, {2000, 0}, {100, 100}, clicks);
  Frames(1);
  EXPECT_FALSE(events().TapPoint(away->object()));
}

}  // namespace
}  // namespace eng::testing
