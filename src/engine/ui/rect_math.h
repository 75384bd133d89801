// The arithmetic of rectangle layout: where a child's rectangle lies in its parent's, given its
// anchors, pivot, anchored position and size delta. Plain functions over plain values, so that the
// layout pass, hit testing and the driver's queries agree to the last digit.
#pragma once

#include "engine/core/math.h"

namespace eng::ui {

struct RectFields {
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{}, sizeDelta{100, 100};
};

struct ChildPlacement {
  Rect rect;           // in the child's own space, its pivot at the origin
  Vec2 pivotInParent;  // the child's pivot in the parent's own space
};

// `parentRect` is the parent's rectangle in its own space (pivot at the origin).
ChildPlacement PlaceChild(const Rect& parentRect, const RectFields& f);

// The local matrix of a child whose pivot sits at `pivotInParent`, rotated counter-clockwise by
// `degrees` and scaled.
Affine LocalMatrix(Vec2 pivotInParent, float degrees, Vec2 scale);

// The smallest axis-aligned rectangle around `r` mapped through `m`.
Rect TransformBounds(const Affine& m, const Rect& r);

// Intersection of two rectangles; empty (zero size) when they do not meet.
Rect Intersect(const Rect& a, const Rect& b);

// Screen pixels (top left, y down) and layout units (centre, y up) for a screen of `screen`
// pixels showing a canvas `canvasWidth` units wide.
struct ScreenMapping {
  float screenWidth = 563, screenHeight = 1218, canvasWidth = 1126;
  float unitsPerPixel() const { return canvasWidth / screenWidth; }
  float canvasHeight() const { return screenHeight * unitsPerPixel(); }
  Vec2 ToWorld(Vec2 pixel) const {
    float k = unitsPerPixel();
    return {(pixel.x - screenWidth / 2) * k, (screenHeight / 2 - pixel.y) * k};
  }
  Vec2 ToScreen(Vec2 world) const {
    float k = unitsPerPixel();
    return {world.x / k + screenWidth / 2, screenHeight / 2 - world.y / k};
  }
  // A world rectangle as [x, y, width, height] in screen pixels from the top left.
  Rect ToScreen(const Rect& world) const;
};

}  // namespace eng::ui
