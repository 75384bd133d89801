// A slider: a value between a minimum and a maximum (whole numbers if asked), shown by a fill and
// a handle, set by pressing or dragging along it.
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_fields.h"

namespace eng::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializeDragHandler {
  ENG_COMPONENT(Slider, Selectable)
 public:
  float value() const { return _value; }
  // Clamps (and rounds for whole numbers); listeners hear a value that changed.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float minValue() const { return _minValue; }
  float maxValue() const { return _maxValue; }
  void SetRange(float min, float max);
  bool wholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool on);
  float normalizedValue() const;
  void SetNormalizedValue(float t);
  UiEvent<float>& onValueChanged() { return onValueChanged_; }
  // The rectangles that show the value; either may be null.
  void SetHandleAndFill(Object* handle, Object* fill);

  void OnPointerDown(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;
  void OnInitializeDrag(PointerEvent&) override {}
  void Awake() override;

 private:
  float Constrain(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void FollowPointer(const PointerEvent& e);
  int axis() const;
  bool reversed() const;

  OptRef<Object> _fillRect, _handleRect;
  SliderDirection _direction = SliderDirection::LeftToRight;
  float _minValue = 0, _maxValue = 1;
  bool _wholeNumbers = false;
  float _value = 0;
  ENG_UI_FIELDS(_fillRect, _handleRect, _direction, _minValue, _maxValue, _wholeNumbers, _value)
  UiEvent<float> onValueChanged_;
  float grabOffset_ = 0;  // where on the handle it was taken, so that it does not jump
};

}  // namespace eng::ui

ENG_ENUM(eng::ui::SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)
