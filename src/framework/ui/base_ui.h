// The base of the persistent UI pieces (footer, header, help). Init runs when UIManager makes a
// piece from its template; Apply refreshes what it shows. Both do nothing here.
#pragma once

#include "engine/scene/component.h"

class BaseUI : public eng::Component {
  ENG_COMPONENT(BaseUI, eng::Component)
  ENG_NO_FIELDS

 public:
  virtual void Init() {}
  virtual void Apply() {}
};
