/*
 * Computes places and sizes of UI objects and writes them into their transforms.
 * RunLayoutControllers walks the tree once for x and then once for y; at each object LayoutAxis
 * applies the content fitter, lets the object's group arrange its children and then descends, so a
 * parent's rectangle is settled before its children read it. Sizes flow the other way: SizesOf
 * asks a nested group to Measure, which asks its own children in turn. The setters compute nothing
 * and only mark the UI world dirty.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_kinds.h"
#include "engine/ui/ui_world.h"

namespace eng::ui {

namespace {

void Dirty() {
  UiWorld::Current().MarkDirty();
}

RectFields FieldsOf(const Transform& t) {
  return {t.anchorMin(), t.anchorMax(), t.pivot(), t.anchoredPosition(), t.sizeDelta()};
}

float Along(Vec2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float& AlongRef(Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float SizeAlong(const Rect& r, int axis) {
  return axis == 0 ? r.width : r.height;
}

Rect ChildRect(Object& child, const Rect& parentRect) {
  return PlaceChild(parentRect, FieldsOf(child.transform())).rect;
}

}  // namespace

void LayoutElement::SetIgnoreLayout(bool on) {
  _ignoreLayout = on;
  Dirty();
}
void LayoutElement::SetPreferredSize(float width, float height) {
  _preferredWidth = width;
  _preferredHeight = height;
  Dirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
  _childAlignment = a;
  Dirty();
}
void LayoutGroup::SetPadding(int left, int right, int top, int bottom) {
  _paddingLeft = left;
  _paddingRight = right;
  _paddingTop = top;
  _paddingBottom = bottom;
  Dirty();
}
void LayoutGroup::OnEnable() {
  Dirty();
}
void LayoutGroup::OnDisable() {
  Dirty();
}

// Measure and Arrange both take their children from here, so their counts, totals and order agree.
std::vector<Object*> LayoutGroup::LaidOutChildren() const {
  std::vector<Object*> out;
  for (Object* c : object().children()) {
    if (!c->activeSelf() || c->destroyed()) continue;
    if (auto* e = FirstOfKind<LayoutElement>(*c, kLayoutElementKind); e && e->ignoreLayout())
      continue;
    out.push_back(c);
  }
  return out;
}

float LayoutGroup::PaddingAlong(int axis) const {
  return static_cast<float>(axis == 0 ? _paddingLeft + _paddingRight
                                      : _paddingTop + _paddingBottom);
}
float LayoutGroup::PaddingStart(int axis) const {
  return static_cast<float>(axis == 0 ? _paddingLeft : _paddingTop);
}

// `required` is the content without padding. With an extent of 200, padding of 10 before and 30
// after and a content of 100, the surplus is 60, and a k of 0.5 gives 10 + 30 = 40 from the left
// or top edge.
float LayoutGroup::StartOffset(int axis, const Rect& own, float required) const {
  float surplus = SizeAlong(own, axis) - (required + PaddingAlong(axis));
  float k = axis == 0 ? AnchorX(_childAlignment) : AnchorFromTop(_childAlignment);
  return PaddingStart(axis) + surplus * k;
}

void SetChildAlongAxis(Object& child, int axis, float pos, float size) {
  Transform& t = child.transform();
  Vec2 amin = t.anchorMin(), amax = t.anchorMax(), anchored = t.anchoredPosition(),
       delta = t.sizeDelta();
  // Measured from the parent's left edge for x and from its top edge for y.
  float edge = axis == 0 ? 0.f : 1.f;
  AlongRef(amin, axis) = edge;
  AlongRef(amax, axis) = edge;
  AlongRef(delta, axis) = size;
  float pivot = Along(t.pivot(), axis);
  // With both anchors on one edge the size delta is the whole size. y grows upward, so positions
  // below the top edge are negative: pos 10, size 40 and pivot 0.5 give -10 - 20 = -30.
  AlongRef(anchored, axis) = axis == 0 ? pos + size * pivot : -pos - size * (1 - pivot);
  // Only differing values are written, so arranging a settled layout again leaves the transform
  // untouched.
  if (!(amin == t.anchorMin() && amax == t.anchorMax())) t.SetAnchors(amin, amax);
  if (!(delta == t.sizeDelta())) t.SetSizeDelta(delta);
  if (!(anchored == t.anchoredPosition())) t.SetAnchoredPosition(anchored);
}

// A group answers for its object alone; otherwise the largest minimum, preferred and flexible
// figures among the enabled images and texts count, each taken separately. A LayoutElement then
// overrides the figures it sets, a negative one meaning unset.
LayoutSizes SizesOf(Object& o, int axis, const Rect& own) {
  LayoutSizes s;
  if (auto* g = FirstOfKind<LayoutGroup>(o, kLayoutGroupKind)) {
    s = g->Measure(axis, own);
  } else {
    for (auto& c : o.components()) {
      uint32_t k = KindsOf(*c);
      if (!(k & (kImageKind | kTextKind)) || !c->enabled()) continue;
      ILayoutSource* src = k & kImageKind
                               ? static_cast<ILayoutSource*>(static_cast<Image*>(c.get()))
                               : static_cast<Text*>(c.get());
      LayoutSizes t = src->LayoutSizesAlong(axis, own);
      s.min = std::max(s.min, t.min);
      s.preferred = std::max(s.preferred, t.preferred);
      s.flexible = std::max(s.flexible, t.flexible);
    }
  }
  if (auto* e = FirstOfKind<LayoutElement>(o, kLayoutElementKind)) {
    float mn = axis == 0 ? e->minWidth() : e->minHeight();
    float pr = axis == 0 ? e->preferredWidth() : e->preferredHeight();
    float fl = axis == 0 ? e->flexibleWidth() : e->flexibleHeight();
    if (mn >= 0) s.min = mn;
    if (pr >= 0) s.preferred = pr;
    if (fl >= 0) s.flexible = fl;
  }
  // A minimum of 50 over a preferred 30 raises the latter to 50. The clamp in Arrange relies on
  // this order.
  s.preferred = std::max(s.preferred, s.min);
  return s;
}

// Rows and columns

void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) {
  _spacing = s;
  Dirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool on) {
  _childControlWidth = on;
  Dirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool on) {
  _childControlHeight = on;
  Dirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool width, bool height) {
  _childForceExpandWidth = width;
  _childForceExpandHeight = height;
  Dirty();
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(Object& child, int axis,
                                                        const Rect& own) const {
  bool control = axis == 0 ? _childControlWidth : _childControlHeight;
  bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
  LayoutSizes s;
  if (control) {
    s = SizesOf(child, axis, ChildRect(child, own));
  } else {
    s.min = s.preferred = Along(child.transform().sizeDelta(), axis);
  }
  if (expand) s.flexible = std::max(s.flexible, 1.f);
  return s;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::Measure(int axis, const Rect& own) {
  bool main = (axis == 1) == isVertical();
  LayoutSizes total;
  auto children = LaidOutChildren();
  for (Object* c : children) {
    LayoutSizes s = ChildSizes(*c, axis, own);
    // Along the group's direction the children add up; across it the largest decides. Two children
    // preferring 30 and 50, with spacing 10 and padding 5 on each side, give 100 along and 60
    // across.
    if (main) {
      total.min += s.min;
      total.preferred += s.preferred;
      total.flexible += s.flexible;
    } else {
      total.min = std::max(total.min, s.min);
      total.preferred = std::max(total.preferred, s.preferred);
      total.flexible = std::max(total.flexible, s.flexible);
    }
  }
  if (main && children.size() > 1) {
    float gaps = _spacing * static_cast<float>(children.size() - 1);
    total.min += gaps;
    total.preferred += gaps;
  }
  total.min += PaddingAlong(axis);
  total.preferred += PaddingAlong(axis);
  return total;
}

void HorizontalOrVerticalLayoutGroup::Arrange(int axis, const Rect& own) {
  bool main = (axis == 1) == isVertical();
  bool control = axis == 0 ? _childControlWidth : _childControlHeight;
  auto children = LaidOutChildren();
  float size = SizeAlong(own, axis);
  if (!main) {
    float inner = size - PaddingAlong(axis);
    for (Object* c : children) {
      LayoutSizes s = ChildSizes(*c, axis, own);
      // A flexible child takes the whole inner extent, any other at most its preferred size: inner
      // 100, min 20 and preferred 60 give 100 or 60. Raising the upper bound to the minimum keeps
      // the bounds in the order std::clamp requires.
      float want = std::clamp(inner, s.min, s.flexible > 0 ? std::max(inner, s.min) : s.preferred);
      float childSize = control ? want : Along(c->transform().sizeDelta(), axis);
      SetChildAlongAxis(*c, axis, StartOffset(axis, own, childSize), childSize);
    }
    return;
  }
  // Each child's sizes once; the totals follow from them.
  std::vector<LayoutSizes> sizes;
  sizes.reserve(children.size());
  LayoutSizes total;
  for (Object* c : children) {
    sizes.push_back(ChildSizes(*c, axis, own));
    total.min += sizes.back().min;
    total.preferred += sizes.back().preferred;
    total.flexible += sizes.back().flexible;
  }
  float gaps = children.size() > 1 ? _spacing * static_cast<float>(children.size() - 1) : 0;
  total.min += gaps + PaddingAlong(axis);
  total.preferred += gaps + PaddingAlong(axis);
  float pos = PaddingStart(axis);
  if (total.flexible == 0) pos = StartOffset(axis, own, total.preferred - PaddingAlong(axis));
  float stretch = 0;
  // Spare room is shared by flexible weight: 300 against a preferred 200 with weights 1 and 3
  // gives a stretch of 25, so controlled children gain 25 and 75.
  if (size > total.preferred && total.flexible > 0)
    stretch = (size - total.preferred) / total.flexible;
  float squeeze = 0;  // how far between the minimum and the preferred sizes the children get
  // A size of 150 between totals of 100 and 200 gives 0.5, putting each controlled child halfway
  // between its own minimum and preferred size. Below the total minimum it stays 0 and the
  // children run past the edge. Equal totals are handled apart to avoid dividing by zero.
  if (total.min != total.preferred)
    squeeze = Clamp01((size - total.min) / (total.preferred - total.min));
  else
    squeeze = 1;
  for (size_t i = 0; i < children.size(); ++i) {
    Object* c = children[i];
    const LayoutSizes& s = sizes[i];
    float childSize = Lerp(s.min, s.preferred, squeeze) + s.flexible * stretch;
    if (!control) childSize = Along(c->transform().sizeDelta(), axis);
    SetChildAlongAxis(*c, axis, pos, childSize);
    pos += childSize + _spacing;
  }
}

// Grids

void GridLayoutGroup::SetCellSize(Vec2 s) {
  _cellSize = s;
  Dirty();
}
void GridLayoutGroup::SetSpacing(Vec2 s) {
  _spacing = s;
  Dirty();
}
void GridLayoutGroup::SetConstraint(GridConstraint c, int count) {
  _constraint = c;
  _constraintCount = std::max(1, count);
  Dirty();
}
void GridLayoutGroup::SetStart(GridCorner corner, GridAxis axis) {
  _startCorner = corner;
  _startAxis = axis;
  Dirty();
}

LayoutSizes GridLayoutGroup::Measure(int axis, const Rect& own) {
  int n = static_cast<int>(LaidOutChildren().size());
  // Used as a divisor, so it must be at least 1. The divisions round up: 7 children in 3 columns
  // need (7 + 2) / 3 = 3 rows.
  int count = std::max(1, _constraintCount);
  int cells = 0;
  // Without a constraint the width is measured for a roughly square grid, so 10 children count as
  // 4 columns; the height is measured from the columns that fit the actual width.
  if (axis == 0) {
    if (_constraint == GridConstraint::FixedColumnCount)
      cells = count;
    else if (_constraint == GridConstraint::FixedRowCount)
      cells = (n + count - 1) / count;
    else
      cells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  } else {
    if (_constraint == GridConstraint::FixedColumnCount) {
      cells = (n + count - 1) / count;
    } else if (_constraint == GridConstraint::FixedRowCount) {
      cells = count;
    } else {
      // One spacing is added to the width since the last column needs no gap after it: 320 wide,
      // padding 20, cells of 90 and gaps of 10 give 310 / 100, so 3 columns. The 0.001 keeps an
      // exact fit from being lost to rounding.
      float step = _cellSize.x + _spacing.x;
      int cols =
          step <= 0 ? INT_MAX
                    : std::max(1, static_cast<int>(std::floor(
                                      (own.width - PaddingAlong(0) + _spacing.x + 0.001f) / step)));
      cells = (n + cols - 1) / cols;
    }
  }
  float cell = Along(_cellSize, axis), gap = Along(_spacing, axis);
  float size = PaddingAlong(axis) + cell * static_cast<float>(cells) +
               gap * static_cast<float>(std::max(0, cells - 1));
  return {size, size, 0};
}

void GridLayoutGroup::Arrange(int axis, const Rect& own) {
  auto children = LaidOutChildren();
  int n = static_cast<int>(children.size());
  // The clamps to n below need n to be at least 1.
  if (n == 0) return;
  int count = std::max(1, _constraintCount);
  auto fit = [&](int a) {
    float step = Along(_cellSize, a) + Along(_spacing, a);
    if (step <= 0) return INT_MAX;
    return std::max(
        1, static_cast<int>(std::floor(
               (SizeAlong(own, a) - PaddingAlong(a) + Along(_spacing, a) + 0.001f) / step)));
  };
  int cellsX, cellsY;
  if (_constraint == GridConstraint::FixedColumnCount) {
    cellsX = count;
    cellsY = (n + count - 1) / count;
  } else if (_constraint == GridConstraint::FixedRowCount) {
    cellsY = count;
    cellsX = (n + count - 1) / count;
  } else {
    cellsX = fit(0);
    cellsY = fit(1);
  }
  bool byRows = _startAxis == GridAxis::Horizontal;
  int perLine = std::max(1, byRows ? cellsX : cellsY);
  int lines = (n + perLine - 1) / perLine;
  // Only cells in use count, so alignment applies to what is there: 2 children filling rows with
  // room for 5 columns use 2.
  int usedX = byRows ? std::clamp(cellsX, 1, n) : std::clamp(cellsX, 1, lines);
  int usedY = byRows ? std::clamp(cellsY, 1, lines) : std::clamp(cellsY, 1, n);
  int used = axis == 0 ? usedX : usedY;
  float cell = Along(_cellSize, axis), gap = Along(_spacing, axis);
  float required = cell * static_cast<float>(used) + gap * static_cast<float>(used - 1);
  float start = StartOffset(axis, own, required);
  int corner = static_cast<int>(_startCorner);
  // Relies on the order of GridCorner's values: 1 and 3 start at the right, 2 and 3 at the bottom.
  bool flip = axis == 0 ? corner % 2 == 1 : corner / 2 == 1;
  for (int i = 0; i < n; ++i) {
    // In the filling direction the remainder gives the cell, across it the quotient: child 5 at 3
    // per row sits in column 2, row 1, or in column 0 when flipped with 3 in use.
    int along = byRows == (axis == 0) ? i % perLine : i / perLine;
    if (flip) along = used - 1 - along;
    SetChildAlongAxis(*children[static_cast<size_t>(i)], axis,
                      start + (cell + gap) * static_cast<float>(along), cell);
  }
}

// Fitting

void ContentSizeFitter::SetFit(FitMode horizontal, FitMode vertical) {
  _horizontalFit = horizontal;
  _verticalFit = vertical;
  Dirty();
}
void ContentSizeFitter::OnEnable() {
  Dirty();
}

namespace {

void LayoutAxis(Object& o, const Rect& parentRect, int axis, bool isRoot) {
  if (!o.activeSelf() || o.destroyed()) return;
  Rect own = isRoot ? parentRect : ChildRect(o, parentRect);
  if (!isRoot)
    if (auto* f = FirstOfKind<ContentSizeFitter>(o, kFitterKind)) {
      FitMode mode = axis == 0 ? f->horizontalFit() : f->verticalFit();
      if (mode != FitMode::Unconstrained) {
        LayoutSizes s = SizesOf(o, axis, own);
        float want = mode == FitMode::MinSize ? s.min : s.preferred;
        if (std::abs(SizeAlong(own, axis) - want) > 1e-4f) {
          // Done before Arrange, so the group lays its children out in the new size. The rectangle
          // is then read again because resizing about the pivot can move its edges.
          SetSizeAlong(o, parentRect, axis, want);
          own = ChildRect(o, parentRect);
        }
      }
    }
  if (auto* g = FirstOfKind<LayoutGroup>(o, kLayoutGroupKind)) g->Arrange(axis, own);
  for (Object* c : o.children()) LayoutAxis(*c, own, axis, false);
}

}  // namespace

void SetSizeAlong(Object& o, const Rect& parentRect, int axis, float size) {
  Transform& t = o.transform();
  Vec2 delta = t.sizeDelta();
  float span = Along(t.anchorMax(), axis) - Along(t.anchorMin(), axis);
  // The size is the parent's extent times the anchor span plus the delta: parent 400, anchors 0.25
  // and 0.75 and a wanted 250 give 250 - 200 = 50.
  AlongRef(delta, axis) = size - SizeAlong(parentRect, axis) * span;
  if (!(delta == t.sizeDelta())) t.SetSizeDelta(delta);
}

// x must come first: heights may depend on final widths, as when an unconstrained grid counts its
// rows.
void RunLayoutControllers(Object& root, const Rect& rootRect) {
  LayoutAxis(root, rootRect, 0, true);
  LayoutAxis(root, rootRect, 1, true);
}

}  // namespace eng::ui
