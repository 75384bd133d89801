#include "engine/ui/ui_tweens.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace eng::ui {

namespace {

using Setter = std::function<void(float)>;

// A tween of `target` whose start value is read when it begins.
TweenSpec Make(Trackable* target, Seconds duration, std::function<Setter()> begin) {
  TweenSpec s;
  s.target = Ref<Trackable>(target);
  s.duration = duration.count();
  s.begin = std::move(begin);
  return s;
}

Color Mix(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Vec2 Mix(Vec2 a, Vec2 b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}

}  // namespace

TweenSpec CanvasGroup::FadeTo(float alpha, Seconds duration) {
  return Make(this, duration, [this, alpha]() -> Setter {
    float from = _alpha;
    return [this, from, alpha](float t) { SetAlpha(Lerp(from, alpha, t)); };
  });
}

TweenSpec Graphic::FadeTo(float alpha, Seconds duration) {
  return Make(this, duration, [this, alpha]() -> Setter {
    float from = _color.a;
    return [this, from, alpha](float t) { SetAlpha(Lerp(from, alpha, t)); };
  });
}

TweenSpec Graphic::ColorTo(Color color, Seconds duration) {
  return Make(this, duration, [this, color]() -> Setter {
    Color from = _color;
    return [this, from, color](float t) { SetColor(Mix(from, color, t)); };
  });
}

TweenSpec Image::FillTo(float amount, Seconds duration) {
  return Make(this, duration, [this, amount]() -> Setter {
    float from = _fillAmount;
    return [this, from, amount](float t) { SetFillAmount(Lerp(from, amount, t)); };
  });
}

TweenSpec AnchorPosTo(Object& target, Vec2 position, Seconds duration) {
  Object* o = &target;
  return Make(o, duration, [o, position]() -> Setter {
    Vec2 from = o->transform().anchoredPosition();
    return [o, from, position](float t) {
      o->transform().SetAnchoredPosition(Mix(from, position, t));
    };
  });
}

TweenSpec AnchorPosXTo(Object& target, float x, Seconds duration) {
  Object* o = &target;
  return Make(o, duration, [o, x]() -> Setter {
    float from = o->transform().anchoredPosition().x;
    return [o, from, x](float t) {
      Vec2 p = o->transform().anchoredPosition();
      o->transform().SetAnchoredPosition({Lerp(from, x, t), p.y});
    };
  });
}

TweenSpec AnchorPosYTo(Object& target, float y, Seconds duration) {
  Object* o = &target;
  return Make(o, duration, [o, y]() -> Setter {
    float from = o->transform().anchoredPosition().y;
    return [o, from, y](float t) {
      Vec2 p = o->transform().anchoredPosition();
      o->transform().SetAnchoredPosition({p.x, Lerp(from, y, t)});
    };
  });
}

TweenSpec SizeTo(Object& target, Vec2 sizeDelta, Seconds duration) {
  Object* o = &target;
  return Make(o, duration, [o, sizeDelta]() -> Setter {
    Vec2 from = o->transform().sizeDelta();
    return [o, from, sizeDelta](float t) { o->transform().SetSizeDelta(Mix(from, sizeDelta, t)); };
  });
}

}  // namespace eng::ui
