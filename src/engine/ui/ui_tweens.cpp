/*
 * Makes tween descriptions for UI values such as alpha, colour, fill, position and size. They
 * share one template, which takes a function that reads the value and one that writes it. Nothing
 * is read or written when the description is made: its begin function reads the start value and
 * returns the function that writes each step.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace eng::ui {

namespace {

// The overloads let the template below blend any of its value types; colours blend channel by
// channel, alpha included.
float Mix(float a, float b, float t) {
  return Lerp(a, b, t);
}

Vec2 Mix(Vec2 a, Vec2 b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}

Color Mix(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// A tween of `target` from the value `get` reads when it begins to `to`, written by `put`.
template <class T, class Target, class Get, class Put>
TweenSpec Towards(Target* target, Seconds duration, T to, Get get, Put put) {
  TweenSpec s;
  // The functions below hold the plain pointer and do not check it, so they must not be called
  // once the target is gone; this reference is the one that can tell.
  s.target = Ref<Trackable>(target);
  s.duration = duration.count();
  s.begin = [target, to, get, put]() -> std::function<void(float)> {
    // Read at the beginning of the tween, so one that follows another goes on from the value it
    // finds. A fade to 1 that begins at alpha 0.5 writes 0.75 at t = 0.5.
    T from = get(*target);
    return [target, from, to, put](float t) { put(*target, Mix(from, to, t)); };
  };
  return s;
}

}  // namespace

TweenSpec CanvasGroup::FadeTo(float alpha, Seconds duration) {
  return Towards(
      this, duration, alpha, [](CanvasGroup& g) { return g._alpha; },
      [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

TweenSpec Graphic::FadeTo(float alpha, Seconds duration) {
  return Towards(
      this, duration, alpha, [](Graphic& g) { return g._color.a; },
      [](Graphic& g, float a) { g.SetAlpha(a); });
}

// Writes all four channels, so it competes for alpha with a fade running on the same graphic.
TweenSpec Graphic::ColorTo(Color color, Seconds duration) {
  return Towards(
      this, duration, color, [](Graphic& g) { return g._color; },
      [](Graphic& g, Color c) { g.SetColor(c); });
}

TweenSpec Image::FillTo(float amount, Seconds duration) {
  return Towards(
      this, duration, amount, [](Image& i) { return i._fillAmount; },
      [](Image& i, float a) { i.SetFillAmount(a); });
}

TweenSpec AnchorPosTo(Object& target, Vec2 position, Seconds duration) {
  return Towards(
      &target, duration, position, [](Object& o) { return o.transform().anchoredPosition(); },
      [](Object& o, Vec2 p) { o.transform().SetAnchoredPosition(p); });
}

TweenSpec AnchorPosXTo(Object& target, float x, Seconds duration) {
  return Towards(
      &target, duration, x, [](Object& o) { return o.transform().anchoredPosition().x; },
      [](Object& o, float v) {
        // The other coordinate is read afresh at every step, so an X and a Y tween can run on one
        // object together without undoing each other.
        o.transform().SetAnchoredPosition({v, o.transform().anchoredPosition().y});
      });
}

TweenSpec AnchorPosYTo(Object& target, float y, Seconds duration) {
  return Towards(
      &target, duration, y, [](Object& o) { return o.transform().anchoredPosition().y; },
      [](Object& o, float v) {
        o.transform().SetAnchoredPosition({o.transform().anchoredPosition().x, v});
      });
}

TweenSpec SizeTo(Object& target, Vec2 sizeDelta, Seconds duration) {
  return Towards(
      &target, duration, sizeDelta, [](Object& o) { return o.transform().sizeDelta(); },
      [](Object& o, Vec2 s) { o.transform().SetSizeDelta(s); });
}

}  // namespace eng::ui
