/*
 * Appends the vertices and indices of a sprite's rectangle to a mesh, whole, in nine slices or
 * partly filled. The shapes share one scheme: a point is given in local space together with its
 * share of the way across the rectangle, and At turns that into a transformed vertex with texture
 * coordinates. Existing content of the mesh is kept, so indices are offset by the vertices already
 * there.
 */
#include "engine/render/sprite_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/draw_list.h"
#include "engine/render/nine_slice.h"

namespace eng {
namespace {

struct UvFrame {
  float u0, v0, u1, v1;  // v0 at the top
};

// Flipping swaps the ends of the texture range and leaves the positions alone. Without a sprite
// the range is 0 to 1.
UvFrame FrameOf(const Sprite* sprite, const MeshOptions& o) {
  UvFrame f{0, 0, 1, 1};
  if (sprite) {
    float uv[4];
    sprite->Uv(uv);
    f = {uv[0], uv[1], uv[2], uv[3]};
  }
  if (o.flipX) std::swap(f.u0, f.u1);
  if (o.flipY) std::swap(f.v0, f.v1);
  return f;
}

// u along x from 0 (left) to 1, t along y from 0 (bottom) to 1.
Vertex At(const MeshOptions& o, const UvFrame& f, Vec2 local, float s, float t) {
  // t grows upwards while v0 is the top of the picture, so t = 0 has to give v1.
  return MakeVertex(o.toWorld.Apply(local), Lerp(f.u0, f.u1, s), Lerp(f.v1, f.v0, t), o.color);
}

// Expects the quad's four corners to be the last vertices pushed, in order around the edge. With
// eight vertices present, it adds 4, 5, 6 and 4, 6, 7.
void Quad(SpriteMesh& out) {
  auto b = static_cast<uint16_t>(out.vertices.size() - 4);
  for (uint16_t i : {0, 1, 2, 0, 2, 3}) out.indices.push_back(static_cast<uint16_t>(b + i));
}

}  // namespace

void AppendSimple(SpriteMesh& out, const Sprite* sprite, Rect r, const MeshOptions& o) {
  UvFrame f = FrameOf(sprite, o);
  out.vertices.push_back(At(o, f, {r.x, r.y}, 0, 0));
  out.vertices.push_back(At(o, f, {r.x, r.yMax()}, 0, 1));
  out.vertices.push_back(At(o, f, {r.xMax(), r.yMax()}, 1, 1));
  out.vertices.push_back(At(o, f, {r.xMax(), r.y}, 1, 0));
  Quad(out);
}

void AppendSliced(SpriteMesh& out, const Sprite* sprite, Rect r, const MeshOptions& o) {
  if (!sprite || !sprite->hasBorder()) return AppendSimple(out, sprite, r, o);
  UvFrame f = FrameOf(sprite, o);
  float w = sprite->rect.width, h = sprite->rect.height;
  NineSlice cut = SliceOf(r, sprite->border, o.unitsPerPixel, w, h);
  const float *xs = cut.xs, *ys = cut.ys;
  float *ss = cut.us, *ts = cut.vs;
  if (o.flipX) {
    // Mirrored pictures mirror their borders too.
    ss[1] = sprite->border[2] / w;
    ss[2] = 1 - sprite->border[0] / w;
  }
  if (o.flipY) {
    ts[1] = sprite->border[3] / h;
    ts[2] = 1 - sprite->border[1] / h;
  }
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Cells with no width or height are left out, such as the left column when that border is 0.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      out.vertices.push_back(At(o, f, {xs[i], ys[j]}, ss[i], ts[j]));
      out.vertices.push_back(At(o, f, {xs[i], ys[j + 1]}, ss[i], ts[j + 1]));
      out.vertices.push_back(At(o, f, {xs[i + 1], ys[j + 1]}, ss[i + 1], ts[j + 1]));
      out.vertices.push_back(At(o, f, {xs[i + 1], ys[j]}, ss[i + 1], ts[j]));
      Quad(out);
    }
}

void AppendFilled(SpriteMesh& out, const Sprite* sprite, Rect r, const MeshOptions& o,
                  FillMethod method, float amount, int origin) {
  amount = Clamp01(amount);
  if (amount <= 0) return;
  UvFrame f = FrameOf(sprite, o);
  if (method != FillMethod::Radial360) {
    float s0 = 0, s1 = 1, t0 = 0, t1 = 1;
    // The references pick the axis to cut. Position and texture share the same range, so the
    // picture is cropped, not squeezed: a horizontal fill of 0.25 from origin 1 covers s from 0.75
    // to 1.
    float& lo = method == FillMethod::Horizontal ? s0 : t0;
    float& hi = method == FillMethod::Horizontal ? s1 : t1;
    if (origin == 0)
      hi = amount;
    else
      lo = 1 - amount;
    auto pos = [&](float s, float t) -> Vec2 { return {r.x + r.width * s, r.y + r.height * t}; };
    out.vertices.push_back(At(o, f, pos(s0, t0), s0, t0));
    out.vertices.push_back(At(o, f, pos(s0, t1), s0, t1));
    out.vertices.push_back(At(o, f, pos(s1, t1), s1, t1));
    out.vertices.push_back(At(o, f, pos(s1, t0), s1, t0));
    Quad(out);
    return;
  }
  // Radial: a fan from the centre, clockwise from the top (origin 0) or from the bottom.
  constexpr int kSteps = 48;
  // The step count follows the amount, with at least one: 0.25 gives 12 steps, hence 14 vertices
  // and 12 triangles.
  int steps = std::max(1, static_cast<int>(std::ceil(kSteps * amount)));
  float start = origin == 0 ? std::numbers::pi_v<float> / 2 : -std::numbers::pi_v<float> / 2;
  auto edge = [&](float angle) {
    // The point where a ray from the centre leaves the unit square.
    float dx = std::cos(angle), dy = std::sin(angle);
    // Scales the ray so that its longer component reaches 0.5. At 45 degrees both are about 0.707,
    // k is about 0.707 and the point is the corner (1, 1).
    float k = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return Vec2{0.5f + dx * k, 0.5f + dy * k};
  };
  auto base = static_cast<uint16_t>(out.vertices.size());
  out.vertices.push_back(At(o, f, r.center(), 0.5f, 0.5f));
  // Runs through i = steps, because n triangles need n + 1 points on the edge.
  for (int i = 0; i <= steps; ++i) {
    // Subtracting turns clockwise: with amount 0.25 from the top, the last point lies at angle 0,
    // the middle of the right side.
    float angle = start - 2 * std::numbers::pi_v<float> * amount * i / steps;
    Vec2 st = edge(angle);
    out.vertices.push_back(At(o, f, {r.x + r.width * st.x, r.y + r.height * st.y}, st.x, st.y));
  }
  for (int i = 0; i < steps; ++i)
    for (int k : {0, i + 1, i + 2}) out.indices.push_back(static_cast<uint16_t>(base + k));
}

}  // namespace eng
