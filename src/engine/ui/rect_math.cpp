/*
 * Turns a child's anchors, pivot, position and size into a rectangle, and moves rectangles from
 * one space to another. PlaceChild keeps the rectangle relative to the child's own pivot; the
 * pivot's place in the parent is what LocalMatrix takes as its translation.
 */
#include "engine/ui/rect_math.h"

#include <algorithm>
#include <numbers>

namespace eng::ui {

ChildPlacement PlaceChild(const Rect& p, const RectFields& f) {
  Vec2 lo{p.x + p.width * f.anchorMin.x, p.y + p.height * f.anchorMin.y};
  Vec2 hi{p.x + p.width * f.anchorMax.x, p.y + p.height * f.anchorMax.y};
  // sizeDelta is added to the span between the anchors: in a parent 300 wide, a delta of 100 gives
  // 100 with both anchors at 0.5, but 400 with anchors at 0 and 1.
  Vec2 size{hi.x - lo.x + f.sizeDelta.x, hi.y - lo.y + f.sizeDelta.y};
  Vec2 ref{Lerp(lo.x, hi.x, f.pivot.x), Lerp(lo.y, hi.y, f.pivot.y)};
  ChildPlacement out;
  out.rect = {-f.pivot.x * size.x, -f.pivot.y * size.y, size.x, size.y};
  out.pivotInParent = ref + f.anchoredPosition;
  return out;
}

Affine LocalMatrix(Vec2 at, float degrees, Vec2 scale) {
  float c = 1, s = 0;
  if (degrees != 0) {
    float r = degrees * std::numbers::pi_v<float> / 180;
    c = std::cos(r);
    s = std::sin(r);
  }
  return {c * scale.x, s * scale.x, -s * scale.y, c * scale.y, at.x, at.y};
}

Rect TransformBounds(const Affine& m, const Rect& r) {
  Vec2 pts[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
                 m.Apply({r.xMax(), r.y})};
  float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
  for (auto& q : pts) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that only touch count as apart, and the size never comes out negative.
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect ScreenMapping::ToScreen(const Rect& w) const {
  // World y points up and screen y down, so the world's yMax is the screen's top.
  Vec2 topLeft = ToScreen(Vec2{w.x, w.yMax()});
  float k = unitsPerPixel();
  return {topLeft.x, topLeft.y, w.width / k, w.height / k};
}

}  // namespace eng::ui
