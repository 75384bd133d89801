// One page of a paged carousel (Scroller).
#pragma once

#include "engine/scene/component.h"

class ScrollContent : public eng::Component {
  ENG_COMPONENT(ScrollContent, eng::Component)
  ENG_NO_FIELDS

 public:
  // The container's local x that puts this page in the centre.
  float OffSetCenter() const;
  // Local scale x and y; z stays.
  void SetScale(float scale);
};
