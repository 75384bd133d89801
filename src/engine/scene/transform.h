// Where an object is. Every object has one. In the world (sprites) only the local position,
// rotation and scale count, in layout units with y up and the origin at the screen's centre.
// Under a canvas the rectangle fields count too: the object's rectangle is placed by its anchors
// in the parent's rectangle, offset by anchoredPosition, sized by sizeDelta, around its pivot.
#pragma once

#include "engine/anim/tween.h"
#include "engine/core/math.h"

namespace eng {

class Object;

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  Object& object() const { return owner_; }

  // Local position of the pivot relative to the parent's pivot. Under a canvas this follows
  // from the anchors and anchoredPosition; setting it moves anchoredPosition to match.
  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 p);
  Vec3 localScale() const { return scale_; }
  void SetLocalScale(Vec3 s);
  float localRotation() const { return rotation_; }  // degrees about z, counter-clockwise
  void SetLocalRotation(float degrees);

  // World space (screen layout units, origin at the centre, y up).
  Vec3 position() const;
  void SetPosition(Vec3 world);
  Affine localToWorld() const;

  // Rectangle layout, used under a canvas.
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchored_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 p);
  void SetAnchoredPosition(Vec2 p);
  void SetSizeDelta(Vec2 s);
  // Sets sizeDelta so that the rectangle has this size along the axis (0 x, 1 y).
  void SetSizeWithCurrentAnchors(int axis, float size);
  // The object's rectangle in its own space (pivot at the origin).
  Rect rect() const;
  // The four corners in world space: lower left, upper left, upper right, lower right.
  void WorldCorners(Vec2 out[4]) const;
  // Whether the rectangle fields place this object (set for everything under a canvas). Turning
  // it on or off keeps the local position.
  bool rectLayout() const { return rect_; }
  void SetRectLayout(bool on);

  // Tweens of this transform (anim/transform_tweens.cpp); play them with Tween(owner, motion).
  TweenSpec MoveLocal(Vec3 to, Seconds duration);
  TweenSpec MoveLocalX(float to, Seconds duration);
  TweenSpec MoveLocalY(float to, Seconds duration);
  TweenSpec Move(Vec3 worldTo, Seconds duration);
  TweenSpec MoveX(float worldTo, Seconds duration);
  TweenSpec MoveY(float worldTo, Seconds duration);
  TweenSpec ScaleTo(Vec3 to, Seconds duration);
  TweenSpec ScaleTo(float to, Seconds duration);  // x and y; z stays
  TweenSpec ScaleX(float to, Seconds duration);
  TweenSpec ScaleY(float to, Seconds duration);
  // The shorter way round, unless `beyond360`: then the angle runs straight to `degrees`.
  TweenSpec RotateTo(float degrees, Seconds duration, bool beyond360 = false);
  TweenSpec AnchorPos(Vec2 to, Seconds duration);
  TweenSpec AnchorPosX(float to, Seconds duration);
  TweenSpec AnchorPosY(float to, Seconds duration);
  TweenSpec SizeTo(Vec2 to, Seconds duration);

 private:
  friend class Object;
  friend class Cloner;
  void Changed();
  void Moved();
  Object& owner_;
  Vec3 position_{};  // world objects: the local position itself
  Vec3 scale_{1, 1, 1};
  float rotation_ = 0;
  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vec2 anchored_{}, sizeDelta_{100, 100};
  float z_ = 0;
  bool rect_ = false;
};

}  // namespace eng
