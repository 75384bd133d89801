// Routes the host's pointer, wheel and keyboard input to UI components: hit testing in drawing
// order, press, release, click, drag with a threshold, the wheel, and the keyboard for the
// selected input field. Also answers where a tap would now reach a control, for the driver.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/core/ref.h"
#include "engine/platform/input.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_world.h"

namespace eng {

class Component;
class Object;

class EventSystem {
 public:
  EventSystem();
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  ui::UiWorld& world() { return world_; }
  void SetTextInputHost(TextInputHost* host) { textHost_ = host; }
  TextInputHost* textInputHost() const { return textHost_; }
  void SetScreenSize(int width, int height) { world_.SetScreen(width, height); }

  // One event from the host, at the start of a frame.
  void Handle(const InputEvent& event);
  // The end of a frame: lays out what changed.
  void LayoutCanvases() { world_.Layout(); }

  // How far a pressed pointer moves, in layout units, before a drag begins.
  float dragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float units) { dragThreshold_ = units; }

  // The object holding the keyboard (an input field), and the field tapped last.
  Object* selected() const { return selected_.get(); }
  // The input field tapped last, which the driver's "type" replaces the text of.
  Object* lastTextField() const { return lastTextTarget_.get(); }
  void SetSelected(Object* o);

  // The object under a screen point (pixels from the top left) that a tap would hit.
  Object* RaycastScreen(Vec2 pixel) const;
  // A point (screen pixels) inside the object's rectangle at which a tap now reaches its
  // interactable button, toggle, dropdown, slider or input field; none when no point does.
  std::optional<Vec2> TapPoint(const Object& o) const;
  // The object's rectangle on the screen: [x, y, width, height] in pixels from the top left.
  std::optional<Rect> ScreenRect(const Object& o) const;
  // Whether a pointer is down.
  bool pointerDown() const { return !pointers_.empty(); }
  // Where (layout units) the first pointer went down in this frame's input, if one did; for
  // effects that follow every touch of the screen, wherever it lands.
  std::optional<Vec2> PressThisFrame() const;

 private:
  using PointerEvent = ui::PointerEvent;
  struct Pointer {
    PointerEvent event;
    Ref<Object> press;  // the object whose component heard the press (or will hear the click)
    Ref<Object> drag;   // the object whose component drags
    bool dragging = false;
  };
  void Down(const PointerDown& e);
  void Move(const PointerMove& e);
  void Up(const PointerUp& e);
  void Scroll(const Wheel& e);
  void Hover(Object* hit, PointerEvent& ev);

  ui::UiWorld world_;
  TextInputHost* textHost_ = nullptr;
  float dragThreshold_ = 20;
  std::map<int, Pointer> pointers_;
  Ref<Object> hovered_;
  Ref<Object> selected_;
  Ref<Object> lastTextTarget_;
  long pressFrame_ = -1;
  Vec2 pressAt_{};
};

}  // namespace eng

namespace eng::ui {

// The first component from `o` up the hierarchy that implements I, is enabled and whose object
// is active; null when there is none.
template <class I>
I* FindHandler(Object* o);

// Sends to that component; returns the object it sits on, or null.
template <class I, class F>
Object* Send(Object* o, F&& f);

}  // namespace eng::ui

#include "engine/ui/event_system_impl.h"
