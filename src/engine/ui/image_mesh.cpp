/*
 * Builds the triangles for each way of drawing an image. Each builder takes a rectangle in the
 * graphic's own space and sprite metrics, and appends coloured, textured geometry to the mesh it
 * is given. Radial fills share one fan builder: BuildFilled picks a centre, a start angle and a
 * signed sweep, and BuildRadial cuts the fan at the corners of a unit square, which is then mapped
 * onto both the rectangle and the texture area.
 */
#include "engine/ui/image_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/nine_slice.h"

namespace eng::ui {

Rect PreserveAspect(const Rect& r, Vec2 size) {
  if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  float aspect = size.x / size.y;
  // The object's pivot is the origin of this space, so -x / width is its relative position.
  // Shrinking about it keeps it in place: x = -100, width 200, height 50 and a square sprite give
  // width 50 and x = -100 + 150 * 0.5 = -25.
  Vec2 pivot{r.width != 0 ? -r.x / r.width : 0.5f, r.height != 0 ? -r.y / r.height : 0.5f};
  Rect out = r;
  if (r.width / r.height > aspect) {
    out.width = r.height * aspect;
    out.x += (r.width - out.width) * pivot.x;
  } else {
    out.height = r.width / aspect;
    out.y += (r.height - out.height) * pivot.y;
  }
  return out;
}

void BuildSimple(UiMesh& out, const Rect& r, const SpriteMetrics& s, Color c) {
  out.AddQuad({r.x, r.y}, {r.xMax(), r.yMax()}, {s.uv.x, s.uv.y}, {s.uv.xMax(), s.uv.yMax()}, c);
}

void BuildSliced(UiMesh& out, const Rect& r, const SpriteMetrics& s, Color c, bool fillCenter) {
  float w = s.sizePixels.x > 0 ? s.sizePixels.x : 1, h = s.sizePixels.y > 0 ? s.sizePixels.y : 1;
  const NineSlice cut = SliceOf(r, s.border, 100 / s.pixelsPerUnit, w, h);
  const float *xs = cut.xs, *ys = cut.ys, *us = cut.us, *vs = cut.vs;
  for (int yi = 0; yi < 3; ++yi)
    for (int xi = 0; xi < 3; ++xi) {
      if (xi == 1 && yi == 1 && !fillCenter) continue;
      // Cells with no width or height, such as those of a side without a border, add no quad.
      if (xs[xi + 1] - xs[xi] <= 0 || ys[yi + 1] - ys[yi] <= 0) continue;
      Vec2 uv0{s.uv.x + us[xi] * s.uv.width, s.uv.y + vs[yi] * s.uv.height};
      Vec2 uv1{s.uv.x + us[xi + 1] * s.uv.width, s.uv.y + vs[yi + 1] * s.uv.height};
      out.AddQuad({xs[xi], ys[yi]}, {xs[xi + 1], ys[yi + 1]}, uv0, uv1, c);
    }
}

void BuildTiled(UiMesh& out, const Rect& r, const SpriteMetrics& s, Color c) {
  Vec2 tile = s.NativeSize();
  if (tile.x <= 0 || tile.y <= 0) return BuildSimple(out, r, s, c);
  // Guard against a tiny sprite in a huge rectangle filling memory with quads.
  constexpr int kMaxTiles = 4096;
  // The estimate is the ratio of areas: 1 x 1 tiles in a 100 x 100 rectangle would make 10000
  // quads, so the sprite is stretched once instead.
  if ((r.width / tile.x) * (r.height / tile.y) > kMaxTiles) return BuildSimple(out, r, s, c);
  // Tiles start at the rectangle's x and y, and the last ones are cut along with their texture: a
  // width of 250 with tiles of 100 gives 100, 100 and 50, the last showing half the sprite. The
  // small margin keeps rounding from adding a sliver at the end.
  for (float y = r.y; y < r.yMax() - 1e-3f; y += tile.y)
    for (float x = r.x; x < r.xMax() - 1e-3f; x += tile.x) {
      float x1 = std::min(x + tile.x, r.xMax()), y1 = std::min(y + tile.y, r.yMax());
      Vec2 uv1{s.uv.x + s.uv.width * (x1 - x) / tile.x, s.uv.y + s.uv.height * (y1 - y) / tile.y};
      out.AddQuad({x, y}, {x1, y1}, {s.uv.x, s.uv.y}, uv1, c);
    }
}

namespace {

constexpr float kDeg = std::numbers::pi_v<float> / 180;

// The point where a ray from `c` (in the unit square) at `deg` leaves the square.
Vec2 SquareExit(Vec2 c, float deg) {
  float dx = std::cos(deg * kDeg), dy = std::sin(deg * kDeg);
  float t = 1e9f;
  // The nearest edge ahead wins. Near-zero components are skipped because the cosine of 90 degrees
  // comes out as a tiny negative number: from the corner (0, 0) it would give t = 0 and collapse
  // the ray.
  if (dx > 1e-6f) t = std::min(t, (1 - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, -c.x / dx);
  if (dy > 1e-6f) t = std::min(t, (1 - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, -c.y / dy);
  return {c.x + dx * t, c.y + dy * t};
}

void BuildRadial(UiMesh& out, const Rect& r, const SpriteMetrics& s, Color col, Vec2 centre,
                 float startDeg, float sweepDeg) {
  // Corners of the square lie on the boundary between the sweep's ends; the fan needs them.
  std::vector<float> angles{0, sweepDeg};
  const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (Vec2 k : corners) {
    Vec2 d = k - centre;
    // A centre that is itself a corner has no direction to that corner.
    if (std::abs(d.x) < 1e-6f && std::abs(d.y) < 1e-6f) continue;
    float a = std::atan2(d.y, d.x) / kDeg - startDeg;  // relative to the start
    // Brings the angle to the sweep's own sign, so that it can be compared with the sweep
    // directly. From the middle, with start -90 and sweep -90, the corner (0, 0) lies at -135,
    // relative -45, and is kept; the other three fall outside. The fan then has two triangles that
    // meet at that corner.
    if (sweepDeg >= 0) {
      a = std::fmod(a, 360.f);
      if (a < 0) a += 360;
      if (a > 0 && a < sweepDeg) angles.push_back(a);
    } else {
      a = std::fmod(a, 360.f);
      if (a > 0) a -= 360;
      if (a < 0 && a > sweepDeg) angles.push_back(a);
    }
  }
  // Ascending order for either direction, so the triangles wind the same way whether the fill is
  // clockwise or not.
  std::sort(angles.begin(), angles.end());
  Rect unit{0, 0, 1, 1};
  auto vertex = [&](Vec2 u) { return UiVertex{MapRect(u, unit, r), MapRect(u, unit, s.uv), col}; };
  UiVertex c = vertex(centre);
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    if (angles[i + 1] - angles[i] < 1e-4f) continue;
    out.AddTriangle(c, vertex(SquareExit(centre, startDeg + angles[i])),
                    vertex(SquareExit(centre, startDeg + angles[i + 1])));
  }
}

}  // namespace

void BuildFilled(UiMesh& out, const Rect& r, const SpriteMetrics& s, Color c, const FillSpec& f) {
  float amount = Clamp01(f.amount);
  if (amount <= 0) return;
  Rect unit{0, 0, 1, 1};
  switch (f.method) {
    case FillMethod::Horizontal:
    case FillMethod::Vertical: {
      Vec2 u0{0, 0}, u1{1, 1};
      // The references pick the axis, so one piece of code serves both methods. Origin 0 fills
      // from the low end, other values from the high end: an amount of 0.25 then covers 0.75 to 1.
      // Position and texture are cut alike, which crops the sprite rather than squeezing it.
      float& lo = f.method == FillMethod::Horizontal ? u0.x : u0.y;
      float& hi = f.method == FillMethod::Horizontal ? u1.x : u1.y;
      if (f.origin == 0)
        hi = amount;
      else
        lo = 1 - amount;
      out.AddQuad(MapRect(u0, unit, r), MapRect(u1, unit, r), MapRect(u0, unit, s.uv),
                  MapRect(u1, unit, s.uv), c);
      return;
    }
    case FillMethod::Radial90: {
      constexpr Vec2 kCentre[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      // The direction from each corner to the middle; the quarter turn spans 45 degrees on either
      // side. Origin 0 clockwise starts at 90, up the left edge, and sweeps down to 0, along the
      // bottom.
      constexpr float kInward[4] = {45, -45, -135, 135};
      int o = std::clamp(f.origin, 0, 3);
      float start = f.clockwise ? kInward[o] + 45 : kInward[o] - 45;
      return BuildRadial(out, r, s, c, kCentre[o], start, (f.clockwise ? -90 : 90) * amount);
    }
    case FillMethod::Radial180: {
      // The centre is the middle of an edge: bottom, left, top, right. Origin 0 clockwise starts
      // at 180, to the left, and passes over the top to the right.
      constexpr Vec2 kCentre[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      constexpr float kInward[4] = {90, 0, -90, 180};
      int o = std::clamp(f.origin, 0, 3);
      float start = f.clockwise ? kInward[o] + 90 : kInward[o] - 90;
      return BuildRadial(out, r, s, c, kCentre[o], start, (f.clockwise ? -180 : 180) * amount);
    }
    case FillMethod::Radial360: {
      // The fill starts at the bottom, right, top or left, so origin 1 means the right here but
      // the left edge for Radial180.
      constexpr float kStart[4] = {-90, 0, 90, 180};
      int o = std::clamp(f.origin, 0, 3);
      return BuildRadial(out, r, s, c, {0.5f, 0.5f}, kStart[o],
                         (f.clockwise ? -360 : 360) * amount);
    }
  }
}

}  // namespace eng::ui
