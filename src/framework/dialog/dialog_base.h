// What every dialog shares, generic or a template of its own: once it has begun to close it takes
// no more taps, and it closes once. A close that starts while another is running is refused.
#pragma once

#include "engine/scene/component.h"

namespace eng {
class Object;
}

class DialogBase : public eng::Component {
  ENG_COMPONENT(DialogBase, eng::Component)
  ENG_NO_FIELDS

 public:
  bool IsClosing() const { return closing_; }
  // Marks the dialog as closing and stops its controls taking taps; false when it already was.
  bool BeginClose();
  // The same for any dialog object: through its DialogBase, or a lock added for the purpose.
  static bool BeginClose(eng::Object& dialogObject);
  static bool IsClosing(const eng::Object& dialogObject);

 private:
  bool closing_ = false;
};
