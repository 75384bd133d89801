// Automatic layout: groups that place their children in a row, a column or a grid, a fitter that
// sizes an object to what it holds, and an element that states an object's own sizes. The layout
// pass runs them whenever the UI changed: widths first, then heights, so that a text's height can
// follow the width it was given.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/text/text_layout.h"  // TextAnchor
#include "engine/ui/ui_fields.h"

namespace eng {
class Object;
}  // namespace eng

namespace eng::ui {

// 0 left, 0.5 centre, 1 right.
inline float AnchorX(TextAnchor a) {
  return static_cast<float>(static_cast<int>(a) % 3) / 2;
}
// 0 top, 0.5 middle, 1 bottom (measured downwards).
inline float AnchorFromTop(TextAnchor a) {
  const int row = static_cast<int>(a) / 3;  // the anchors come in rows of three
  return static_cast<float>(row) / 2;
}

struct LayoutSizes {
  float min = 0, preferred = 0, flexible = 0;
};

// Content that asks for a size of its own (a text, an image).
class ILayoutSource {
 public:
  virtual ~ILayoutSource() = default;
  virtual LayoutSizes LayoutSizesAlong(int axis, const Rect& ownRect) = 0;
};

// Overrides the sizes a layout group reads from an object; a value below 0 is unset.
class LayoutElement : public Component {
  ENG_COMPONENT(LayoutElement, Component)
 public:
  bool ignoreLayout() const { return _ignoreLayout; }
  void SetIgnoreLayout(bool on);
  void SetPreferredSize(float width, float height);
  float minWidth() const { return _minWidth; }
  float minHeight() const { return _minHeight; }
  float preferredWidth() const { return _preferredWidth; }
  float preferredHeight() const { return _preferredHeight; }
  float flexibleWidth() const { return _flexibleWidth; }
  float flexibleHeight() const { return _flexibleHeight; }

 private:
  bool _ignoreLayout = false;
  float _minWidth = -1, _minHeight = -1, _preferredWidth = -1, _preferredHeight = -1;
  float _flexibleWidth = -1, _flexibleHeight = -1;
  ENG_UI_FIELDS(_ignoreLayout, _minWidth, _minHeight, _preferredWidth, _preferredHeight,
                _flexibleWidth, _flexibleHeight)
};

// The base of the three groups: padding and how children are aligned.
class LayoutGroup : public Component {
  ENG_COMPONENT(LayoutGroup, Component)
 public:
  TextAnchor childAlignment() const { return _childAlignment; }
  void SetChildAlignment(TextAnchor a);
  // left, right, top, bottom
  void SetPadding(int left, int right, int top, int bottom);
  int paddingLeft() const { return _paddingLeft; }
  int paddingRight() const { return _paddingRight; }
  int paddingTop() const { return _paddingTop; }
  int paddingBottom() const { return _paddingBottom; }

  // What the group asks of its own rectangle along an axis (0 width, 1 height).
  virtual LayoutSizes Measure(int axis, const Rect& ownRect) = 0;
  // Places the children along an axis inside `ownRect`.
  virtual void Arrange(int axis, const Rect& ownRect) = 0;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  std::vector<Object*> LaidOutChildren() const;
  float PaddingAlong(int axis) const;
  float PaddingStart(int axis) const;
  // Where content of `required` size starts along an axis, from the left or the top.
  float StartOffset(int axis, const Rect& ownRect, float required) const;

  int _paddingLeft = 0, _paddingRight = 0, _paddingTop = 0, _paddingBottom = 0;
  TextAnchor _childAlignment = TextAnchor::UpperLeft;
  ENG_UI_FIELDS(_paddingLeft, _paddingRight, _paddingTop, _paddingBottom, _childAlignment)
};

// A row (horizontal) or a column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  ENG_COMPONENT(HorizontalOrVerticalLayoutGroup, LayoutGroup)
 public:
  float spacing() const { return _spacing; }
  void SetSpacing(float s);
  bool childControlWidth() const { return _childControlWidth; }
  void SetChildControlWidth(bool on);
  void SetChildControlHeight(bool on);
  void SetChildForceExpand(bool width, bool height);
  LayoutSizes Measure(int axis, const Rect& ownRect) override;
  void Arrange(int axis, const Rect& ownRect) override;

 protected:
  virtual bool isVertical() const = 0;
  LayoutSizes ChildSizes(Object& child, int axis, const Rect& own) const;

  float _spacing = 0;
  bool _childControlWidth = true, _childControlHeight = true;
  bool _childForceExpandWidth = true, _childForceExpandHeight = true;
  ENG_UI_FIELDS(_spacing, _childControlWidth, _childControlHeight, _childForceExpandWidth,
                _childForceExpandHeight)
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENG_COMPONENT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
  ENG_NO_FIELDS
 protected:
  bool isVertical() const override { return false; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENG_COMPONENT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
  ENG_NO_FIELDS
 protected:
  bool isVertical() const override { return true; }
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
  ENG_COMPONENT(GridLayoutGroup, LayoutGroup)
 public:
  Vec2 cellSize() const { return _cellSize; }
  void SetCellSize(Vec2 s);
  void SetSpacing(Vec2 s);
  void SetConstraint(GridConstraint c, int count);
  void SetStart(GridCorner corner, GridAxis axis);
  LayoutSizes Measure(int axis, const Rect& ownRect) override;
  void Arrange(int axis, const Rect& ownRect) override;

 private:
  Vec2 _cellSize{100, 100};
  Vec2 _spacing{};
  GridCorner _startCorner = GridCorner::UpperLeft;
  GridAxis _startAxis = GridAxis::Horizontal;
  GridConstraint _constraint = GridConstraint::Flexible;
  int _constraintCount = 2;
  ENG_UI_FIELDS(_cellSize, _spacing, _startCorner, _startAxis, _constraint, _constraintCount)
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its object to the sizes its content asks for (a layout group or a text on it).
class ContentSizeFitter : public Component {
  ENG_COMPONENT(ContentSizeFitter, Component)
 public:
  FitMode horizontalFit() const { return _horizontalFit; }
  FitMode verticalFit() const { return _verticalFit; }
  void SetFit(FitMode horizontal, FitMode vertical);
  void OnEnable() override;

 private:
  FitMode _horizontalFit = FitMode::Unconstrained;
  FitMode _verticalFit = FitMode::Unconstrained;
  ENG_UI_FIELDS(_horizontalFit, _verticalFit)
};

// The sizes an object asks for along an axis: its layout element, else its layout group, text or
// image; `ownRect` is its current rectangle.
LayoutSizes SizesOf(Object& o, int axis, const Rect& ownRect);
// Places a child along an axis at `pos` from the parent's left (or top) edge with `size`.
void SetChildAlongAxis(Object& child, int axis, float pos, float size);
// Sets the size along an axis, keeping the anchors, in a parent of `parentRect`.
void SetSizeAlong(Object& o, const Rect& parentRect, int axis, float size);
// Runs every fitter and layout group under `root` (whose rectangle is `rootRect`), widths first,
// then heights.
void RunLayoutControllers(Object& root, const Rect& rootRect);

}  // namespace eng::ui

ENG_ENUM(eng::ui::GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight)
ENG_ENUM(eng::ui::GridAxis, Horizontal, Vertical)
ENG_ENUM(eng::ui::GridConstraint, Flexible, FixedColumnCount, FixedRowCount)
ENG_ENUM(eng::ui::FitMode, Unconstrained, MinSize, PreferredSize)
