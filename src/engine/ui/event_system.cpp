/*
 * Turns each host input into calls on UI components. A press raycasts the world, settles which
 * object takes the press and which may drag, and keeps both in pointers_ under the pointer's id;
 * later moves and the release of that id work from this record, and the release removes it. Text
 * and key events skip the hit test and go to the selected object, which a press changes. TapPoint
 * looks for a pixel with the same raycast and the same choice of press target, but sends nothing.
 */
#include "engine/ui/event_system.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/selectable.h"

namespace eng {

using namespace ui;

EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;

namespace {

float Distance(Vec2 a, Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// The object a press at `hit` goes to: what hears the press, else what hears the click.
Object* PressTarget(Object* hit) {
  // Down falls back on this when no component hears the press, and TapPoint compares its result
  // with the wanted object, so a predicted tap names the object a real press would record.
  if (auto* h = FindHandler<IPointerDownHandler>(hit))
    return &dynamic_cast<Component*>(h)->object();
  if (auto* h = FindHandler<IPointerClickHandler>(hit))
    return &dynamic_cast<Component*>(h)->object();
  return nullptr;
}

}  // namespace

void EventSystem::Handle(const InputEvent& event) {
  std::visit(
      [this](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, PointerDown>) {
          Down(e);
        } else if constexpr (std::is_same_v<E, PointerMove>) {
          Move(e);
        } else if constexpr (std::is_same_v<E, PointerUp>) {
          Up(e);
        } else if constexpr (std::is_same_v<E, Wheel>) {
          Scroll(e);
        } else if constexpr (std::is_same_v<E, TextInput>) {
          if (auto* h = FindHandler<ITextHandler>(selected_.get())) h->OnTextInput(e.text);
        } else if constexpr (std::is_same_v<E, TextComposition>) {
          if (auto* h = FindHandler<ITextHandler>(selected_.get()))
            h->OnComposition(e.text, e.caret);
        } else if constexpr (std::is_same_v<E, Key>) {
          if (auto* h = FindHandler<ITextHandler>(selected_.get())) h->OnKey(e.code);
        } else if constexpr (std::is_same_v<E, ReplaceText>) {
          // Goes to lastTextTarget_, which deselecting leaves in place, so the text can still be
          // replaced after the field has lost the keyboard.
          if (auto* h = FindHandler<ITextHandler>(lastTextTarget_.get())) h->OnReplaceText(e.text);
        }
      },
      event);
}

void EventSystem::SetSelected(Object* o) {
  if (selected_.get() == o) return;
  Object* old = selected_.get();
  // Changed before either handler runs: a handler that asks selected() sees the new object, and
  // one that selects that same object again stops at the check above instead of recursing.
  selected_ = Ref<Object>(o);
  if (auto* h = FindHandler<ISelectHandler>(old)) h->OnDeselect();
  if (auto* h = FindHandler<ISelectHandler>(o)) {
    lastTextTarget_ = Ref<Object>(o);
    h->OnSelect();
  }
}

void EventSystem::Hover(Object* hit, PointerEvent& ev) {
  Object* target = nullptr;
  // The hovered object is the one holding the handler, not the raw hit, so moving between two
  // children of one button sends no exit and enter.
  if (auto* h = FindHandler<IPointerEnterHandler>(hit))
    target = &dynamic_cast<Component*>(h)->object();
  if (hovered_.get() == target) return;
  Object* old = hovered_.get();
  hovered_ = Ref<Object>(target);
  Send<IPointerExitHandler>(old, [&](auto& h) { h.OnPointerExit(ev); });
  Send<IPointerEnterHandler>(target, [&](auto& h) { h.OnPointerEnter(ev); });
}

void EventSystem::Down(const PointerDown& d) {
  Pointer p;
  PointerEvent& ev = p.event;
  ev.pointerId = d.id;
  ev.screenPosition = {d.x, d.y};
  ev.position = ev.pressPosition = world_.mapping().ToWorld(ev.screenPosition);
  // Only the first press of a frame is kept: when two fingers land in one frame, pressAt_ stays at
  // the first.
  if (pressFrame_ != Time::frameCount()) {
    pressFrame_ = Time::frameCount();
    pressAt_ = ev.position;
  }
  ev.hit = world_.Raycast(ev.position);
  // A press on anything but the field being edited ends the editing.
  Object* selectable = nullptr;
  if (auto* h = FindHandler<ISelectHandler>(ev.hit))
    selectable = &dynamic_cast<Component*>(h)->object();
  SetSelected(selectable);
  Object* pressed = Send<IPointerDownHandler>(ev.hit, [&](auto& h) { h.OnPointerDown(ev); });
  // Press handlers win; a control that hears only clicks is recorded too, since Up needs p.press
  // to match before it sends a click.
  p.press = Ref<Object>(pressed ? pressed : PressTarget(ev.hit));
  if (auto* h = FindHandler<IDragHandler>(ev.hit)) {
    p.drag = Ref<Object>(&dynamic_cast<Component*>(h)->object());
    Send<IInitializeDragHandler>(p.drag.get(), [&](auto& h2) { h2.OnInitializeDrag(ev); });
  }
  // Stored after the press handlers have run, so during them pointerDown() does not yet count this
  // press. A second press with the same id replaces the earlier record.
  pointers_[d.id] = std::move(p);
}

void EventSystem::Move(const PointerMove& m) {
  Vec2 screen{m.x, m.y};
  Vec2 world = world_.mapping().ToWorld(screen);
  auto it = pointers_.find(m.id);
  // No record means that nothing is pressed for this id, as with a mouse passing over: the move
  // can only change the hover.
  if (it == pointers_.end()) {
    PointerEvent ev;
    ev.pointerId = m.id;
    ev.screenPosition = screen;
    ev.position = world;
    ev.hit = world_.Raycast(world);
    Hover(ev.hit, ev);
    return;
  }
  Pointer& p = it->second;
  PointerEvent& ev = p.event;
  // Must come before position is overwritten, as it is the step from the previous event.
  ev.delta = world - ev.position;
  ev.screenPosition = screen;
  ev.position = world;
  ev.hit = world_.Raycast(world);
  Hover(ev.hit, ev);
  // The distance is measured from the press point, not summed along the path. With a threshold of
  // 20 and three moves of 8 in one direction, the drag begins at the third (24), and that same
  // move also sends OnDrag below, with a delta of 8.
  if (!p.dragging && p.drag && Distance(world, ev.pressPosition) >= dragThreshold_) {
    p.dragging = ev.dragging = true;
    Send<IBeginDragHandler>(p.drag.get(), [&](auto& h) { h.OnBeginDrag(ev); });
    // A drag taken by something other than the pressed control cancels its press and click.
    if (p.press && p.press.get() != p.drag.get()) {
      Send<IPointerUpHandler>(p.press.get(), [&](auto& h) { h.OnPointerUp(ev); });
      // With press empty, Up sends neither a second OnPointerUp nor a click.
      p.press.reset();
    }
    // A control that is both pressed and dragged keeps its press and still hears OnPointerUp at
    // the release; this flag is what stops its click.
    ev.eligibleForClick = false;
  }
  if (p.dragging && p.drag) Send<IDragHandler>(p.drag.get(), [&](auto& h) { h.OnDrag(ev); });
}

void EventSystem::Up(const PointerUp& u) {
  auto it = pointers_.find(u.id);
  if (it == pointers_.end()) return;
  // Taken out of the map before any handler runs, so handlers see pointerDown() without this
  // pointer and cannot disturb the record in use here.
  Pointer p = std::move(it->second);
  pointers_.erase(it);
  PointerEvent& ev = p.event;
  Vec2 screen{u.x, u.y};
  Vec2 world = world_.mapping().ToWorld(screen);
  ev.delta = world - ev.position;
  ev.screenPosition = screen;
  ev.position = world;
  ev.hit = world_.Raycast(world);
  if (p.press) Send<IPointerUpHandler>(p.press.get(), [&](auto& h) { h.OnPointerUp(ev); });
  Object* clickAt = nullptr;
  if (auto* h = FindHandler<IPointerClickHandler>(ev.hit))
    clickAt = &dynamic_cast<Component*>(h)->object();
  // A click needs the press and the release to lead to the same object: sliding off a button
  // before letting go releases it without a click.
  if (p.press && ev.eligibleForClick && clickAt == p.press.get())
    Send<IPointerClickHandler>(clickAt, [&](auto& h) { h.OnPointerClick(ev); });
  if (p.dragging && p.drag) Send<IEndDragHandler>(p.drag.get(), [&](auto& h) { h.OnEndDrag(ev); });
  // Hovering comes from a mouse moving; a finger that lifts (or a tap from the driver) leaves
  // nothing highlighted.
  Hover(nullptr, ev);
}

void EventSystem::Scroll(const Wheel& w) {
  PointerEvent ev;
  ev.screenPosition = {w.x, w.y};
  ev.position = world_.mapping().ToWorld(ev.screenPosition);
  ev.scrollDelta = w.dy;
  ev.hit = world_.Raycast(ev.position);
  Send<IScrollHandler>(ev.hit, [&](auto& h) { h.OnScroll(ev); });
}

std::optional<Vec2> EventSystem::PressThisFrame() const {
  // The frame number serves as the expiry, so nothing has to clear pressAt_ when a frame ends.
  if (pressFrame_ != Time::frameCount()) return std::nullopt;
  return pressAt_;
}

Object* EventSystem::RaycastScreen(Vec2 pixel) const {
  return world_.Raycast(world_.mapping().ToWorld(pixel));
}

std::optional<Rect> EventSystem::ScreenRect(const Object& o) const {
  UiGeometry g = GeometryOf(o);
  if (!g.root) return std::nullopt;
  return world_.mapping().ToScreen(g.WorldBounds());
}

std::optional<Vec2> EventSystem::TapPoint(const Object& o) const {
  Selectable* s = o.GetComponent<Selectable>();
  if (!s || !s->IsInteractable()) return std::nullopt;
  UiGeometry g = GeometryOf(o);
  if (!g.root) return std::nullopt;
  const ScreenMapping& map = world_.mapping();
  Rect screen{0, 0, map.screenWidth, map.screenHeight};
  // The centre first, then ever finer grids, so that a control half covered is still found.
  auto tries = [&](Vec2 uv) -> std::optional<Vec2> {
    // uv runs from 0 to 1 across the object's own rectangle, starting at its x and y; toWorld then
    // applies the object's placement.
    Vec2 local{g.rect.x + uv.x * g.rect.width, g.rect.y + uv.y * g.rect.height};
    Vec2 exact = map.ToScreen(g.toWorld.Apply(local));
    // Whole pixels, since that is what a tap request carries.
    Vec2 pixel{std::round(exact.x), std::round(exact.y)};
    if (!screen.Contains(pixel)) return std::nullopt;
    // Tests the rounded pixel, not the exact point, because rounding may move it off a thin
    // control.
    Object* hit = world_.Raycast(map.ToWorld(pixel));
    if (hit && PressTarget(hit) == &o) return pixel;
    return std::nullopt;
  };
  if (auto p = tries({0.5f, 0.5f})) return p;
  // Samples sit at cell centres, for n = 4 at 0.125, 0.375, 0.625 and 0.875, so none lies on the
  // edge. An object that cannot be reached costs at most 1 + 16 + 64 + 256 = 337 raycasts.
  for (int n : {4, 8, 16}) {
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i)
        if (auto p =
                tries({(i + 0.5f) / static_cast<float>(n), (j + 0.5f) / static_cast<float>(n)}))
          return p;
  }
  return std::nullopt;
}

}  // namespace eng
