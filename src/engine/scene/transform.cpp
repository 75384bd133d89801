/*
 * Works out local and world placement from a few stored fields whenever it is asked; no derived
 * value is cached, so a change to a parent shows in the next read of a child. With rect_ set, the
 * local position is the anchor reference plus anchored_; otherwise it is position_. Both feed
 * localToWorld, which multiplies up the parent chain. Setters store their value and then notify
 * the scene graph.
 */
#include "engine/scene/transform.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_graph.h"

namespace eng {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;

// Where the anchors put the pivot inside the parent's rectangle, relative to the parent's pivot.
Vec2 AnchorReference(const Transform& t) {
  Object* parent = t.object().parent();
  if (!parent) return {};
  Rect pr = parent->transform().rect();
  // A 200 by 100 parent with a centred pivot has its corner at (-100, -50), so anchors at (1, 1)
  // give (100, 50).
  Vec2 lo{pr.x + t.anchorMin().x * pr.width, pr.y + t.anchorMin().y * pr.height};
  Vec2 hi{pr.x + t.anchorMax().x * pr.width, pr.y + t.anchorMax().y * pr.height};
  return {Lerp(lo.x, hi.x, t.pivot().x), Lerp(lo.y, hi.y, t.pivot().y)};
}
}  // namespace

void Transform::Changed() {
  if (Engine::Exists()) Engine::Current().scenes().MarkChanged();
}

void Transform::Moved() {
  if (Engine::Exists()) Engine::Current().scenes().MarkMoved();
}

Vec3 Transform::localPosition() const {
  if (!rect_) return position_;
  Vec2 ref = AnchorReference(*this);
  return {ref.x + anchored_.x, ref.y + anchored_.y, z_};
}

void Transform::SetLocalPosition(Vec3 p) {
  if (!rect_) {
    position_ = p;
  } else {
    // Subtracts the same reference that localPosition adds, so reading the position back gives p.
    Vec2 ref = AnchorReference(*this);
    anchored_ = {p.x - ref.x, p.y - ref.y};
    z_ = p.z;
  }
  Moved();
}

void Transform::SetLocalScale(Vec3 s) {
  scale_ = s;
  Moved();
}

void Transform::SetLocalRotation(float degrees) {
  rotation_ = degrees;
  Moved();
}

Affine Transform::localToWorld() const {
  Vec3 p = localPosition();
  float cs = std::cos(rotation_ * kDegToRad), sn = std::sin(rotation_ * kDegToRad);
  // Scales, then rotates, then translates. At 90 degrees with scale (2, 1), the x axis (1, 0)
  // turns into (0, 2).
  Affine local{cs * scale_.x, sn * scale_.x, -sn * scale_.y, cs * scale_.y, p.x, p.y};
  Object* parent = owner_.parent();
  return parent ? parent->transform().localToWorld() * local : local;
}

Vec3 Transform::position() const {
  Affine m = localToWorld();
  float z = 0;
  // Depth is not part of the 2D matrix: the local z values simply add up, untouched by scale or
  // rotation.
  for (const Object* o = &owner_; o; o = o->parent()) z += o->transform().localPosition().z;
  return {m.tx, m.ty, z};
}

void Transform::SetPosition(Vec3 world) {
  Object* parent = owner_.parent();
  Vec2 local = parent ? parent->transform().localToWorld().Inverse().Apply(world.xy()) : world.xy();
  float parentZ = parent ? parent->transform().position().z : 0;
  SetLocalPosition({local.x, local.y, world.z - parentZ});
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Changed();
}

void Transform::SetPivot(Vec2 p) {
  pivot_ = p;
  Changed();
}

void Transform::SetAnchoredPosition(Vec2 p) {
  anchored_ = p;
  // Without rect layout localPosition reads position_, so it must follow; z is kept.
  if (!rect_) position_ = {p.x, p.y, position_.z};
  Moved();
}

void Transform::SetSizeDelta(Vec2 s) {
  sizeDelta_ = s;
  Changed();
}

void Transform::SetSizeWithCurrentAnchors(int axis, float size) {
  Object* parent = owner_.parent();
  Vec2 parentSize = parent && rect_
                        ? Vec2{parent->transform().rect().width, parent->transform().rect().height}
                        : Vec2{};
  // Solves the size formula of rect() for sizeDelta: for size 50, an anchor span of 0.5 and a
  // parent 80 wide, it becomes 50 - 40 = 10.
  if (axis == 0)
    sizeDelta_.x = size - (anchorMax_.x - anchorMin_.x) * parentSize.x;
  else
    sizeDelta_.y = size - (anchorMax_.y - anchorMin_.y) * parentSize.y;
  Changed();
}

Rect Transform::rect() const {
  Vec2 size = sizeDelta_;
  Object* parent = owner_.parent();
  if (rect_ && parent) {
    Rect pr = parent->transform().rect();
    size.x += (anchorMax_.x - anchorMin_.x) * pr.width;
    size.y += (anchorMax_.y - anchorMin_.y) * pr.height;
  }
  // The pivot is the origin: size 100 by 40 with pivot (0.5, 0) gives {-50, 0, 100, 40}.
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void Transform::WorldCorners(Vec2 out[4]) const {
  Rect r = rect();
  Affine m = localToWorld();
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x, r.yMax()});
  out[2] = m.Apply({r.xMax(), r.yMax()});
  out[3] = m.Apply({r.xMax(), r.y});
}

void Transform::SetRectLayout(bool on) {
  if (rect_ == on) return;
  // Read before the flag flips, because rect_ decides which fields localPosition reads and
  // SetLocalPosition writes.
  Vec3 p = localPosition();
  rect_ = on;
  SetLocalPosition(p);
}

}  // namespace eng
