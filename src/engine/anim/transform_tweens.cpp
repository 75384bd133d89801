// The tweens of Transform. Each reads its start value when it begins, not when it is made.
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace eng {

namespace {
// A motion on `t` whose begin reads a start value and returns the per-progress setter.
template <class Get, class Set>
TweenSpec Make(Transform& t, Seconds d, Get get, Set set) {
  TweenSpec motion;
  motion.target = Ref<Trackable>(&t.object());
  motion.duration = d.count();
  Transform* tr = &t;
  motion.begin = [tr, get, set] {
    auto from = get(*tr);
    return std::function<void(float)>([tr, from, set](float p) { set(*tr, from, p); });
  };
  return motion;
}
Vec3 LerpV(Vec3 a, Vec3 b, float p) {
  return {Lerp(a.x, b.x, p), Lerp(a.y, b.y, p), Lerp(a.z, b.z, p)};
}
Vec2 LerpV(Vec2 a, Vec2 b, float p) {
  return {Lerp(a.x, b.x, p), Lerp(a.y, b.y, p)};
}

// A whole vector property, read by `get` and written by `set` (members of Transform).
template <class V>
TweenSpec Whole(Transform& t, Seconds d, V to, V (Transform::*get)() const,
                void (Transform::*set)(V)) {
  return Make(
      t, d, [get](Transform& tr) { return (tr.*get)(); },
      [to, set](Transform& tr, V from, float p) { (tr.*set)(LerpV(from, to, p)); });
}

// One axis of a vector property; the other axes keep whatever they hold at each step.
template <class V>
TweenSpec OneAxis(Transform& t, Seconds d, float to, float V::*axis, V (Transform::*get)() const,
                  void (Transform::*set)(V)) {
  return Make(
      t, d, [get, axis](Transform& tr) { return (tr.*get)().*axis; },
      [to, axis, get, set](Transform& tr, float from, float p) {
        V v = (tr.*get)();
        v.*axis = Lerp(from, to, p);
        (tr.*set)(v);
      });
}
}  // namespace

TweenSpec Transform::MoveLocal(Vec3 to, Seconds d) {
  return Whole(*this, d, to, &Transform::localPosition, &Transform::SetLocalPosition);
}
TweenSpec Transform::MoveLocalX(float to, Seconds d) {
  return OneAxis(*this, d, to, &Vec3::x, &Transform::localPosition, &Transform::SetLocalPosition);
}
TweenSpec Transform::MoveLocalY(float to, Seconds d) {
  return OneAxis(*this, d, to, &Vec3::y, &Transform::localPosition, &Transform::SetLocalPosition);
}
TweenSpec Transform::Move(Vec3 to, Seconds d) {
  return Whole(*this, d, to, &Transform::position, &Transform::SetPosition);
}
TweenSpec Transform::MoveX(float to, Seconds d) {
  return OneAxis(*this, d, to, &Vec3::x, &Transform::position, &Transform::SetPosition);
}
TweenSpec Transform::MoveY(float to, Seconds d) {
  return OneAxis(*this, d, to, &Vec3::y, &Transform::position, &Transform::SetPosition);
}
TweenSpec Transform::ScaleTo(Vec3 to, Seconds d) {
  return Whole(*this, d, to, &Transform::localScale, &Transform::SetLocalScale);
}
TweenSpec Transform::ScaleTo(float to, Seconds d) {
  return Make(
      *this, d, [](Transform& t) { return t.localScale(); },
      [to](Transform& t, Vec3 from, float p) {
        t.SetLocalScale({Lerp(from.x, to, p), Lerp(from.y, to, p), from.z});
      });
}
TweenSpec Transform::ScaleX(float to, Seconds d) {
  return OneAxis(*this, d, to, &Vec3::x, &Transform::localScale, &Transform::SetLocalScale);
}
TweenSpec Transform::ScaleY(float to, Seconds d) {
  return OneAxis(*this, d, to, &Vec3::y, &Transform::localScale, &Transform::SetLocalScale);
}
TweenSpec Transform::RotateTo(float degrees, Seconds d, bool beyond360) {
  return Make(
      *this, d,
      [degrees, beyond360](Transform& t) {
        float from = t.localRotation();
        if (beyond360) return from;
        // Start from the angle equal to the current one that lies within half a turn.
        float diff = std::remainder(degrees - from, 360.f);
        return degrees - diff;
      },
      [degrees](Transform& t, float from, float p) { t.SetLocalRotation(Lerp(from, degrees, p)); });
}
TweenSpec Transform::AnchorPos(Vec2 to, Seconds d) {
  return Whole(*this, d, to, &Transform::anchoredPosition, &Transform::SetAnchoredPosition);
}
TweenSpec Transform::AnchorPosX(float to, Seconds d) {
  return OneAxis(*this, d, to, &Vec2::x, &Transform::anchoredPosition,
                 &Transform::SetAnchoredPosition);
}
TweenSpec Transform::AnchorPosY(float to, Seconds d) {
  return OneAxis(*this, d, to, &Vec2::y, &Transform::anchoredPosition,
                 &Transform::SetAnchoredPosition);
}
TweenSpec Transform::SizeTo(Vec2 to, Seconds d) {
  return Whole(*this, d, to, &Transform::sizeDelta, &Transform::SetSizeDelta);
}

}  // namespace eng
