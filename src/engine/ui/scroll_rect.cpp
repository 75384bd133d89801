/*
 * Moves a content object inside a viewport by drag, wheel, normalized position and glide.
 * ComputeBounds measures both rectangles in the viewport's space, and Offset tells how far the
 * content has to shift to close a gap at an edge. Drag, wheel and LateUpdate write through
 * SetContentPosition, which marks the UI dirty and raises the change event; SetNormalizedAxis does
 * both itself. During a drag LateUpdate only samples velocity_, which drives the glide after
 * release.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_world.h"

namespace eng::ui {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps the division below defined for a smooth time of 0.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

float ScrollRect::RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  float s = overStretch < 0 ? -1.f : 1.f;
  // Grows ever more slowly and stays below viewSize: a pull of 100 in a view of 100 gives (1 - 1 /
  // 1.55) * 100, about 35.5.
  return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * s;
}

Object* ScrollRect::viewport() const {
  if (Object* v = _viewport.get()) return v;
  return &object();
}

void ScrollRect::SetDirections(bool horizontal, bool vertical) {
  _horizontal = horizontal;
  _vertical = vertical;
}

Vec2 ScrollRect::ToViewLocal(Vec2 world) const {
  UiGeometry g = GeometryOf(*viewport());
  return g.toWorld.Inverse().Apply(world);
}

bool ScrollRect::ComputeBounds(Bounds& b) const {
  Object* c = _content.get();
  if (!c) return false;
  UiGeometry vg = GeometryOf(*viewport()), cg = GeometryOf(*c);
  if (!vg.root || !cg.root) return false;
  b.view = vg.rect;
  b.content = TransformBounds(vg.toWorld.Inverse() * cg.toWorld, cg.rect);
  // Content smaller than the view lies where its pivot puts it, as if it filled the view.
  Vec2 pivot = c->transform().pivot();
  if (b.content.width < b.view.width) {
    // Content 100 wide in a view of 200 with pivot 0.5 has its start moved left by 50 and its
    // width set to 200. Offset can then line up both edges at once.
    b.content.x -= (b.view.width - b.content.width) * pivot.x;
    b.content.width = b.view.width;
  }
  if (b.content.height < b.view.height) {
    b.content.y -= (b.view.height - b.content.height) * pivot.y;
    b.content.height = b.view.height;
  }
  return true;
}

// Gives the shift that closes the gap left once the content has moved by `delta`, 0 on an axis
// that is off or still covered. Content from 20 to 320 over a view from 0 to 200 gives -20.
// Testing the start edge first is enough because ComputeBounds never returns content smaller than
// the view.
Vec2 ScrollRect::Offset(const Bounds& b, Vec2 delta) const {
  Vec2 off{};
  if (_movementType == MovementType::Unrestricted) return off;
  auto axis = [&](float cMin, float cMax, float vMin, float vMax) {
    if (cMin > vMin) return vMin - cMin;
    if (cMax < vMax) return vMax - cMax;
    return 0.f;
  };
  if (_horizontal)
    off.x = axis(b.content.x + delta.x, b.content.xMax() + delta.x, b.view.x, b.view.xMax());
  if (_vertical)
    off.y = axis(b.content.y + delta.y, b.content.yMax() + delta.y, b.view.y, b.view.yMax());
  return off;
}

void ScrollRect::SetContentPosition(Vec2 p) {
  Object* c = _content.get();
  if (!c) return;
  Vec2 cur = c->transform().anchoredPosition();
  // A direction that is off keeps its place here, whatever the caller worked out.
  if (!_horizontal) p.x = cur.x;
  if (!_vertical) p.y = cur.y;
  if (p == cur) return;
  c->transform().SetAnchoredPosition(p);
  UiWorld::Current().MarkDirty();
  onValueChanged_.Invoke(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() const {
  Bounds b;
  if (!ComputeBounds(b)) return {};
  auto axis = [](float cMin, float cSize, float vMin, float vSize) {
    float hidden = cSize - vSize;
    // Content that fits leaves no range to divide by, so the answer is one of the two ends.
    if (hidden <= 0) return vMin > cMin + 0.001f ? 1.f : 0.f;
    return (vMin - cMin) / hidden;
  };
  return {axis(b.content.x, b.content.width, b.view.x, b.view.width),
          axis(b.content.y, b.content.height, b.view.y, b.view.height)};
}

// The axes are set one after the other, so a move on both raises onValueChanged twice.
void ScrollRect::SetNormalizedPosition(Vec2 p) {
  SetNormalizedAxis(0, p.x);
  SetNormalizedAxis(1, p.y);
}

void ScrollRect::SetNormalizedAxis(int axis, float v) {
  Bounds b;
  Object* c = _content.get();
  if (!c || !ComputeBounds(b)) return;
  float cMin = axis == 0 ? b.content.x : b.content.y;
  float cSize = axis == 0 ? b.content.width : b.content.height;
  float vMin = axis == 0 ? b.view.x : b.view.y;
  float vSize = axis == 0 ? b.view.width : b.view.height;
  // The inverse of normalizedPosition: with content 300 and a view of 200 starting at 0, v = 0.25
  // puts the content's start at -25.
  float newMin = vMin - v * (cSize - vSize);
  float delta = newMin - cMin;
  if (std::abs(delta) < 0.001f) return;
  Vec2 pos = c->transform().anchoredPosition();
  (axis == 0 ? pos.x : pos.y) += delta;
  c->transform().SetAnchoredPosition(pos);
  UiWorld::Current().MarkDirty();
  // Without this a glide still running would carry the content away from the place just set.
  velocity_ = {};
  onValueChanged_.Invoke(normalizedPosition());
}

void ScrollRect::OnInitializeDrag(PointerEvent&) {
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEvent& e) {
  if (!ActiveAndEnabled() || !_content) return;
  pointerStart_ = ToViewLocal(e.position);
  contentStart_ = _content->transform().anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEvent& e) {
  if (!dragging_ || !_content) return;
  Vec2 local = ToViewLocal(e.position);
  // Measured from where the drag began rather than step by step, so a correction made in one event
  // does not add up in the next.
  Vec2 pos = contentStart_ + (local - pointerStart_);
  Bounds b;
  if (ComputeBounds(b)) {
    Vec2 cur = _content->transform().anchoredPosition();
    Vec2 off = Offset(b, pos - cur);
    pos = pos + off;
    if (_movementType == MovementType::Elastic) {
      // Adding `off` put the content exactly at its end; this gives back the part of the pull that
      // shows. With off = -100 in a view of 100, the content ends about 35.5 past its end.
      if (off.x != 0) pos.x -= RubberDelta(off.x, b.view.width);
      if (off.y != 0) pos.y -= RubberDelta(off.y, b.view.height);
    }
  }
  SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEvent&) {
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEvent& e) {
  if (!ActiveAndEnabled() || !_content) return;
  float d = e.scrollDelta * _scrollSensitivity;
  // With both directions on, the wheel moves the content only vertically.
  Vec2 delta = _vertical ? Vec2{0, d} : Vec2{-d, 0};
  Vec2 pos = _content->transform().anchoredPosition() + delta;
  Bounds b;
  // Elastic content may go past its end here; LateUpdate springs it back.
  if (_movementType == MovementType::Clamped && ComputeBounds(b)) pos = pos + Offset(b, delta);
  SetContentPosition(pos);
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  Object* c = _content.get();
  if (!c) return;
  float dt = Time::unscaledDeltaTime();
  Bounds b;
  if (!ComputeBounds(b)) return;
  Vec2 offset = Offset(b, {});
  Vec2 pos = c->transform().anchoredPosition();
  if (!dragging_ && dt > 0 &&
      (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
    for (int a = 0; a < 2; ++a) {
      bool on = a == 0 ? _horizontal : _vertical;
      float& v = a == 0 ? velocity_.x : velocity_.y;
      float& p = a == 0 ? pos.x : pos.y;
      float off = a == 0 ? offset.x : offset.y;
      if (!on) {
        v = 0;
        continue;
      }
      if (_movementType == MovementType::Elastic && off != 0) {
        p = SmoothDamp(p, p + off, v, _elasticity, dt);
        // Cutting speeds below 1 unit a second lets the motion come to rest.
        if (std::abs(v) < 1) v = 0;
      } else if (_inertia) {
        // The rate is the share of speed left after one second, whatever the frame rate: at 0.135,
        // a speed of 1000 falls to 135.
        v *= std::pow(_decelerationRate, dt);
        if (std::abs(v) < 1) v = 0;
        p += v * dt;
      } else {
        v = 0;
      }
    }
    if (_movementType == MovementType::Clamped) {
      Vec2 cur = c->transform().anchoredPosition();
      // `b` was measured before this frame's move, so the move is passed as the delta.
      pos = pos + Offset(b, pos - cur);
    }
    SetContentPosition(pos);
  }
  if (dragging_ && _inertia && dt > 0 && hasPrev_) {
    Vec2 now = c->transform().anchoredPosition();
    Vec2 fresh = (now - prevPosition_) * (1 / dt);
    // Smooths the sampled speed: a frame of 0.02 s takes in 20% of the fresh value, one of 0.1 s
    // or more all of it.
    float k = std::min(1.f, dt * 10);
    velocity_ = {Lerp(velocity_.x, fresh.x, k), Lerp(velocity_.y, fresh.y, k)};
  }
  // Recorded outside drags too, so the first frame of a drag measures one frame's motion and not
  // the distance since the last drag.
  prevPosition_ = c->transform().anchoredPosition();
  hasPrev_ = true;
}

}  // namespace eng::ui
