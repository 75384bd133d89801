// Which UI roles a component plays (canvas, group, mask, graphic, layout), found once per class
// and cached, so that the layout pass does not pay for a dynamic cast per component per frame.
#pragma once

#include <cstdint>

#include "engine/scene/object.h"

namespace eng::ui {

enum UiKind : uint32_t {
  kCanvasKind = 1u << 0,
  kGroupKind = 1u << 1,
  kMaskKind = 1u << 2,
  kGraphicKind = 1u << 3,
  kLayoutGroupKind = 1u << 4,
  kFitterKind = 1u << 5,
  kLayoutElementKind = 1u << 6,
  kImageKind = 1u << 7,
  kTextKind = 1u << 8,
};

uint32_t KindsOf(const Component& c);

// The first enabled component of a kind on the object, cast to T (a class of that kind).
template <class T>
T* FirstOfKind(const Object& o, uint32_t kind) {
  for (auto& c : o.components())
    if ((KindsOf(*c) & kind) && c->enabled()) return static_cast<T*>(c.get());
  return nullptr;
}

}  // namespace eng::ui
