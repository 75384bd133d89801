// Template parts of event_system.h.
#pragma once

#include "engine/scene/object.h"

namespace eng::ui {

template <class I>
I* FindHandler(Object* o) {
  for (; o; o = o->parent()) {
    // An inactive object is passed over but does not end the climb, since its parent may still be
    // active.
    if (!o->activeInHierarchy()) continue;
    for (auto& c : o->components())
      if (auto* h = dynamic_cast<I*>(c.get()); h && c->enabled()) return h;
  }
  return nullptr;
}

template <class I, class F>
Object* Send(Object* o, F&& f) {
  I* h = FindHandler<I>(o);
  if (!h) return nullptr;
  // Found before f runs, so the lookup does not depend on what the handler does.
  Object* at = &dynamic_cast<Component*>(h)->object();
  f(*h);
  return at;
}

}  // namespace eng::ui
