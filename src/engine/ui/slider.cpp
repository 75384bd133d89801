/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle; a press or
 * a drag goes the other way, from pointer to value. Value, range and pointer changes end in Set,
 * which constrains the value, updates the visuals and raises the event last. FollowPointer
 * subtracts grabOffset_, so OnPointerDown has to set it before any drag.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/ui_world.h"

namespace eng::ui {

int Slider::axis() const {
  return _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft
             ? 0
             : 1;
}
bool Slider::reversed() const {
  return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

float Slider::Constrain(float v) const {
  // The range may run backwards, and std::clamp needs its lower bound first.
  float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
  v = std::clamp(v, lo, hi);
  if (_wholeNumbers) v = std::round(v);
  return v;
}

void Slider::SetValue(float v) {
  Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
  Set(v, false);
}

void Slider::Set(float v, bool notify) {
  v = Constrain(v);
  bool changed = v != _value;
  _value = v;
  // Runs even for an unchanged value, because a new range moves the handle all the same.
  UpdateVisuals();
  if (changed && notify) onValueChanged_.Invoke(v);
}

void Slider::SetRange(float min, float max) {
  _minValue = min;
  _maxValue = max;
  // Fits the old value to the new range: 8 becomes 5 when the range shrinks to 0 to 5, and
  // listeners are told.
  Set(_value, true);
}
void Slider::SetWholeNumbers(bool on) {
  _wholeNumbers = on;
  Set(_value, true);
}

float Slider::normalizedValue() const {
  if (_maxValue == _minValue) return 0;
  // Also holds for a backwards range: 3 between 10 and 0 gives -7 / -10 = 0.7.
  return Clamp01((_value - _minValue) / (_maxValue - _minValue));
}
void Slider::SetNormalizedValue(float t) {
  SetValue(Lerp(_minValue, _maxValue, Clamp01(t)));
}

void Slider::SetHandleAndFill(Object* handle, Object* fill) {
  _handleRect = Ref<Object>(handle);
  _fillRect = Ref<Object>(fill);
  UpdateVisuals();
}

void Slider::Awake() {
  Selectable::Awake();
  // Fits the stored value to the range without raising the event.
  _value = Constrain(_value);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  int a = axis();
  if (Object* fill = _fillRect.get()) {
    // The fill spans the track from its starting end: t = 0.25 gives anchors 0 to 0.25, or 0.75 to
    // 1 when reversed.
    Vec2 lo{0, 0}, hi{1, 1};
    if (reversed())
      (a == 0 ? lo.x : lo.y) = 1 - t;
    else
      (a == 0 ? hi.x : hi.y) = t;
    Transform& tr = fill->transform();
    if (!(tr.anchorMin() == lo && tr.anchorMax() == hi)) tr.SetAnchors(lo, hi);
  }
  if (Object* handle = _handleRect.get()) {
    Transform& tr = handle->transform();
    // Starts from the present anchors so that those across the axis stay as they are.
    Vec2 lo = tr.anchorMin(), hi = tr.anchorMax();
    float pos = reversed() ? 1 - t : t;
    (a == 0 ? lo.x : lo.y) = pos;
    (a == 0 ? hi.x : hi.y) = pos;
    if (!(tr.anchorMin() == lo && tr.anchorMax() == hi)) tr.SetAnchors(lo, hi);
  }
  UiWorld::Current().MarkDirty();
}

void Slider::FollowPointer(const PointerEvent& e) {
  // The track is the rectangle the handle (or the fill) moves in.
  Object* track = &object();
  if (Object* h = _handleRect.get(); h && h->parent())
    track = h->parent();
  else if (Object* f = _fillRect.get(); f && f->parent())
    track = f->parent();
  UiGeometry g = GeometryOf(*track);
  if (!g.root) return;
  Vec2 local = g.toWorld.Inverse().Apply(e.position);
  int a = axis();
  float size = a == 0 ? g.rect.width : g.rect.height;
  if (size <= 0) return;
  // On a track 200 wide starting at -100, a pointer at 0 with a grab offset of 10 gives 90 / 200 =
  // 0.45.
  float t = ((a == 0 ? local.x - g.rect.x : local.y - g.rect.y) - grabOffset_) / size;
  if (reversed()) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEvent& e) {
  Selectable::OnPointerDown(e);
  // The base handler returns nothing, so a press it refused has to be tested for again.
  if (!IsInteractable()) return;
  grabOffset_ = 0;
  // Taken by the handle, the value moves with the finger from where it was.
  if (Object* h = _handleRect.get()) {
    UiGeometry hg = GeometryOf(*h);
    Vec2 local = hg.toWorld.Inverse().Apply(e.position);
    if (hg.root && hg.rect.Contains(local)) {
      Vec2 centre = hg.rect.center();
      // Without this offset the first drag would make the handle's centre jump to the pointer.
      grabOffset_ = axis() == 0 ? local.x - centre.x : local.y - centre.y;
      return;
    }
  }
  FollowPointer(e);
}

void Slider::OnDrag(PointerEvent& e) {
  if (!IsInteractable()) return;
  FollowPointer(e);
}

}  // namespace eng::ui
