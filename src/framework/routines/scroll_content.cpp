#include "framework/routines/scroll_content.h"

#include "engine/scene/object.h"

float ScrollContent::OffSetCenter() const {
  return -transform().localPosition().x;
}

void ScrollContent::SetScale(float scale) {
  auto s = transform().localScale();
  transform().SetLocalScale({scale, scale, s.z});
}
