// The small interfaces through which UI components hear the pointer and the keyboard. A component
// implements the ones it needs; the event system sends each event to the first component up the
// hierarchy from the object under the pointer that implements the event's interface.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/platform/input.h"

namespace eng {
class Object;
}  // namespace eng

namespace eng::ui {

struct PointerEvent {
  int pointerId = 0;
  Vec2 screenPosition;    // pixels from the top left
  Vec2 position;          // layout units, origin at the screen's centre, y up
  Vec2 delta;             // layout units since the previous event of this pointer
  Vec2 pressPosition;     // layout units where the pointer went down
  float scrollDelta = 0;  // mouse wheel: > 0 scrolls content up
  Object* hit = nullptr;  // the raycast target under the pointer, if any
  bool dragging = false;
  // Cleared once a drag begins: the release is then no click.
  bool eligibleForClick = true;
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEvent& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEvent& e) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEvent& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEvent& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEvent& e) = 0;
};
// Hears a press before any drag may begin (a scroll view stops its glide here).
class IInitializeDragHandler {
 public:
  virtual ~IInitializeDragHandler() = default;
  virtual void OnInitializeDrag(PointerEvent& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEvent& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEvent& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEvent& e) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEvent& e) = 0;
};

// The object that holds the keyboard (an input field being edited).
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
};
class ITextHandler {
 public:
  virtual ~ITextHandler() = default;
  virtual void OnTextInput(const std::string& committed) = 0;
  virtual void OnComposition(const std::string& text, int caret) = 0;
  virtual void OnKey(Key::Code code) = 0;
  // The driver's "type": the whole text replaced.
  virtual void OnReplaceText(const std::string& text) = 0;
};

}  // namespace eng::ui
