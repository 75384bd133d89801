// A scroll view: content larger than its viewport, moved by dragging and the mouse wheel, gliding
// on after a flick and springing back past its ends (or held at them). The viewport usually
// carries a rectangle mask so that the content is clipped to it.
#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/ui_fields.h"

namespace eng::ui {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializeDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  ENG_COMPONENT(ScrollRect, Component)
 public:
  Object* content() const { return _content.get(); }
  void SetContent(Object* o) { _content = Ref<Object>(o); }
  Object* viewport() const;
  bool horizontal() const { return _horizontal; }
  bool vertical() const { return _vertical; }
  void SetDirections(bool horizontal, bool vertical);
  MovementType movementType() const { return _movementType; }
  void SetMovementType(MovementType t) { _movementType = t; }
  bool inertia() const { return _inertia; }
  void SetInertia(bool on) { _inertia = on; }
  float decelerationRate() const { return _decelerationRate; }
  void SetDecelerationRate(float r) { _decelerationRate = r; }
  float elasticity() const { return _elasticity; }
  void SetElasticity(float e) { _elasticity = e; }
  float scrollSensitivity() const { return _scrollSensitivity; }
  void SetScrollSensitivity(float s) { _scrollSensitivity = s; }

  // 0 at the left or bottom end, 1 at the right or top end.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }
  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }
  UiEvent<Vec2>& onValueChanged() { return onValueChanged_; }

  void OnInitializeDrag(PointerEvent& e) override;
  void OnBeginDrag(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;
  void OnEndDrag(PointerEvent& e) override;
  void OnScroll(PointerEvent& e) override;
  void LateUpdate() override;
  void OnDisable() override;

  // How far a pull of `overStretch` beyond an end shows, for a view of `viewSize`.
  static float RubberDelta(float overStretch, float viewSize);

 private:
  struct Bounds {
    Rect view, content;  // both in the viewport's space
  };
  bool ComputeBounds(Bounds& out) const;
  Vec2 Offset(const Bounds& b, Vec2 delta) const;
  void SetContentPosition(Vec2 p);
  void SetNormalizedAxis(int axis, float v);
  Vec2 ToViewLocal(Vec2 world) const;

  Ref<Object> _content;
  OptRef<Object> _viewport;
  bool _horizontal = false, _vertical = true;
  MovementType _movementType = MovementType::Elastic;
  float _elasticity = 0.1f;
  bool _inertia = true;
  float _decelerationRate = 0.135f;
  float _scrollSensitivity = 60;
  ENG_UI_FIELDS(_content, _viewport, _horizontal, _vertical, _movementType, _elasticity, _inertia,
                _decelerationRate, _scrollSensitivity)

  UiEvent<Vec2> onValueChanged_;
  Vec2 velocity_{}, prevPosition_{}, pointerStart_{}, contentStart_{};
  bool dragging_ = false, hasPrev_ = false;
};

// Moves `current` towards `target` like a critically damped spring; `velocity` carries over.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

}  // namespace eng::ui

ENG_ENUM(eng::ui::MovementType, Unrestricted, Elastic, Clamped)
