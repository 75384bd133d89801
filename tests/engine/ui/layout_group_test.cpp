#include <gtest/gtest.h>

#include "engine/ui/layout_group.h"
#include "ui_fixture.h"

namespace eng::testing {
namespace {

class LayoutTest : public UiTest {
 protected:
  // A group object of `size` at the centre, with `n` children of 100 x 50.
  Object* Group(Vec2 size, int n) {
    Object* g = Box("Group", nullptr, {0, 0}, size);
    for (int i = 0; i < n; ++i)
      Box(std::string(1, static_cast<char>('a' + i)), g, {0, 0}, {100, 50});
    return g;
  }
  // A child's rectangle in the group's space from its lower left corner: x, y, width, height.
  Rect In(Object* group, int child) {
    Rect g = events().ScreenRect(*group).value();
    Rect c = events().ScreenRect(*group->child(child)).value();
    // Screen pixels are half units; y grows downwards on the screen.
    return {(c.x - g.x) * 2, (g.y + g.height - c.y - c.height) * 2, c.width * 2, c.height * 2};
  }
};

TEST_F(LayoutTest, AColumnStacksFromTheTopWithPaddingAndSpacing) {
  Object* g = Group({300, 400}, 3);
  auto* v = g->AddComponent<ui::VerticalLayoutGroup>();
  v->SetPadding(10, 20, 30, 0);
  v->SetSpacing(5);
  v->SetChildControlWidth(true);
  v->SetChildControlHeight(false);
  v->SetChildForceExpand(true, false);
  Frames(1);
  for (int i = 0; i < 3; ++i) {
    Rect r = In(g, i);
    EXPECT_FLOAT_EQ(r.x, 10) << i;
    EXPECT_FLOAT_EQ(r.width, 270) << i;  // 300 less the side padding
    EXPECT_FLOAT_EQ(r.height, 50) << i;
    EXPECT_FLOAT_EQ(r.y + r.height, 400 - 30 - 55.f * static_cast<float>(i)) << i;
  }
  // An inactive child and one that ignores layout take no room.
  g->child(0)->SetActive(false);
  g->child(1)->AddComponent<ui::LayoutElement>()->SetIgnoreLayout(true);
  Frames(1);
  EXPECT_FLOAT_EQ(In(g, 2).y + In(g, 2).height, 370);
}

TEST_F(LayoutTest, AMovedChildIsDrawnWhereItMovedUntilTheGroupIsLaidOutAgain) {
  Object* g = Group({300, 400}, 2);
  g->AddComponent<ui::VerticalLayoutGroup>();
  Frames(1);
  const long passes = events().world().layoutPasses();
  const Rect placed = In(g, 1);
  // A tween's move places the child again without arranging the group.
  Transform& t = g->child(1)->transform();
  t.SetAnchoredPosition(t.anchoredPosition() + Vec2{0, 40});
  Frames(1);
  EXPECT_EQ(events().world().layoutPasses(), passes + 1);
  EXPECT_FLOAT_EQ(In(g, 1).y, placed.y + 40);
  // A size change arranges the group, which puts the child back in its row.
  g->transform().SetSizeDelta({300, 420});
  Frames(1);
  EXPECT_FLOAT_EQ(In(g, 1).y, placed.y);
}

TEST_F(LayoutTest, ARowAlignsItsChildrenAndSharesSpareRoomByFlexibility) {
  Object* g = Group({600, 100}, 2);
  auto* h = g->AddComponent<ui::HorizontalLayoutGroup>();
  h->SetChildControlWidth(false);
  h->SetChildControlHeight(false);
  h->SetChildForceExpand(false, false);
  h->SetSpacing(20);
  h->SetChildAlignment(TextAnchor::MiddleCenter);
  Frames(1);
  // 100 + 20 + 100 centred in 600.
  EXPECT_FLOAT_EQ(In(g, 0).x, 190);
  EXPECT_FLOAT_EQ(In(g, 1).x, 310);
  EXPECT_FLOAT_EQ(In(g, 0).y, 25);

  h->SetChildControlWidth(true);
  h->SetChildForceExpand(true, false);
  g->child(0)->AddComponent<ui::LayoutElement>()->SetPreferredSize(100, -1);
  g->child(1)->AddComponent<ui::LayoutElement>()->SetPreferredSize(300, -1);
  Frames(1);
  // Preferred 100 and 300, plus the spare 180 shared evenly.
  EXPECT_FLOAT_EQ(In(g, 0).width, 190);
  EXPECT_FLOAT_EQ(In(g, 1).width, 390);
  EXPECT_FLOAT_EQ(In(g, 1).x, 210);
}

TEST_F(LayoutTest, AGridFillsRowsFromItsStartCorner) {
  Object* g = Group({500, 500}, 5);
  auto* grid = g->AddComponent<ui::GridLayoutGroup>();
  grid->SetCellSize({100, 80});
  grid->SetSpacing({10, 20});
  grid->SetConstraint(ui::GridConstraint::FixedColumnCount, 2);
  Frames(1);
  const Vec2 expected[5] = {{0, 420}, {110, 420}, {0, 320}, {110, 320}, {0, 220}};
  for (int i = 0; i < 5; ++i) {
    Rect r = In(g, i);
    EXPECT_FLOAT_EQ(r.x, expected[i].x) << i;
    EXPECT_FLOAT_EQ(r.y, expected[i].y) << i;
    EXPECT_FLOAT_EQ(r.width, 100) << i;
  }
  grid->SetStart(ui::GridCorner::LowerRight, ui::GridAxis::Horizontal);
  Frames(1);
  // Right to left, bottom to top, within the 210 x 280 the cells take at the top left.
  EXPECT_FLOAT_EQ(In(g, 0).x, 110);
  EXPECT_FLOAT_EQ(In(g, 0).y, 220);
  EXPECT_FLOAT_EQ(In(g, 4).x, 110);
  EXPECT_FLOAT_EQ(In(g, 4).y, 420);
}

TEST_F(LayoutTest, AFitterSizesAListToItsRows) {
  Object* g = Group({400, 10}, 4);
  g->transform().SetPivot({0.5f, 1});
  auto* v = g->AddComponent<ui::VerticalLayoutGroup>();
  v->SetPadding(0, 0, 10, 10);
  v->SetSpacing(10);
  v->SetChildControlHeight(false);
  g->AddComponent<ui::ContentSizeFitter>()->SetFit(ui::FitMode::Unconstrained,
                                                   ui::FitMode::PreferredSize);
  Frames(1);
  EXPECT_FLOAT_EQ(g->transform().sizeDelta().y, 10 + 4 * 50 + 3 * 10 + 10);
  Box("e", g, {0, 0}, {100, 50});
  Frames(1);
  EXPECT_FLOAT_EQ(g->transform().sizeDelta().y, 310);
  // Laying out again without a change moves nothing.
  long passes = events().world().layoutPasses();
  Frames(3);
  EXPECT_EQ(events().world().layoutPasses(), passes);
}

}  // namespace
}  // namespace eng::testing
