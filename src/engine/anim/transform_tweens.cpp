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
}  // namespace

TweenSpec Transform::MoveLocal(Vec3 to, Seconds d) {
  return Make(
      *this, d, [](Transform& t) { return t.localPosition(); },
      [to](Transform& t, Vec3 from, float p) { t.SetLocalPosition(LerpV(from, to, p)); });
}
TweenSpec Transform::MoveLocalX(float to, Seconds d) {
  return Make(
      *this, d, [](Transform& t) { return t.localPosition().x; },
      [to](Transform& t, float from, float p) {
        Vec3 v = t.localPosition();
        v.x = Lerp(from, to, p);
        t.SetLocalPosition(v);
      });
}
TweenSpec Transform::MoveLocalY(float to, Seconds d) {
  return Make(
      *this, d, [](Transform& t) { return t.localPosition().y; },
      [to](Transform& t, float from, float p) {
        Vec3 v = t.localPosition();
        v.y = Lerp(from, to, p);
        t.SetLocalPosition(v);
      });
}
TweenSpec Transform::Move(Vec3 to, Seconds d) {
  return Make(
      *this, d, [](Transform& t) { return t.position(); },
      [to](Transform& t, Vec3 from, float p) { t.SetPosition(LerpV(from, to, p)); });
}
TweenSpec Transform::MoveX(float to, Seconds d) {
  return Make(
      *this, d, [](Transform& t) { return t.position().x; },
      [to](Transform& t, float from, float p) {
        Vec3 v = t.position();
        v.x = Lerp(from, to, p);
        t.SetPosition(v);
      });
}
TweenSpec Transform::MoveY(float to, Seconds d) {
  return Make(
      *this, d, [](Transform& t) { return t.position().y; },
      [to](Transform& t, float from, float p) {
        Vec3 v = t.position();
        v.y = Lerp(from, to, p);
        t.SetPosition(v);
      });
}
TweenSpec Transform::ScaleTo(Vec3 to, Seconds d) {
  return Make(
      *this, d, [](Transform& t) { return t.localScale(); },
      [to](Transform& t, Vec3 from, float p) { t.SetLocalScale(LerpV(from, to, p)); });
}
TweenSpec Transform::ScaleTo(float to, Seconds d) {
  return Make(
      *this, d, [](Transform& t) { return t.localScale(); },
      [to](Transform& t, Vec3 from, float p) {
        t.SetLocalScale({Lerp(from.x, to, p), Lerp(from.y, to, p), from.z});
      });
}
TweenSpec Transform::ScaleX(float to, Seconds d) {
  return Make(
      *this, d, [](Transform& t) { return t.localScale().x; },
      [to](Transform& t, float from, float p) {
        Vec3 s = t.localScale();
        s.x = Lerp(from, to, p);
        t.SetLocalScale(s);
      });
}
TweenSpec Transform::ScaleY(float to, Seconds d) {
  return Make(
      *this, d, [](Transform& t) { return t.localScale().y; },
      [to](Transform& t, float from, float p) {
        Vec3 s = t.localScale();
        s.y = Lerp(from, to, p);
        t.SetLocalScale(s);
      });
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
  return Make(
      *this, d, [](Transform& t) { return t.anchoredPosition(); },
      [to](Transform& t, Vec2 from, float p) { t.SetAnchoredPosition(LerpV(from, to, p)); });
}
TweenSpec Transform::AnchorPosX(float to, Seconds d) {
  return Make(
      *this, d, [](Transform& t) { return t.anchoredPosition().x; },
      [to](Transform& t, float from, float p) {
        Vec2 v = t.anchoredPosition();
        v.x = Lerp(from, to, p);
        t.SetAnchoredPosition(v);
      });
}
TweenSpec Transform::AnchorPosY(float to, Seconds d) {
  return Make(
      *this, d, [](Transform& t) { return t.anchoredPosition().y; },
      [to](Transform& t, float from, float p) {
        Vec2 v = t.anchoredPosition();
        v.y = Lerp(from, to, p);
        t.SetAnchoredPosition(v);
      });
}
TweenSpec Transform::SizeTo(Vec2 to, Seconds d) {
  return Make(
      *this, d, [](Transform& t) { return t.sizeDelta(); },
      [to](Transform& t, Vec2 from, float p) { t.SetSizeDelta(LerpV(from, to, p)); });
}

}  // namespace eng
