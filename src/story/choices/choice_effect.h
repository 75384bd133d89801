// The heart that rises over a chosen answer in the earlier episodes, with four sparkles.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

class ChoiceEffect : public eng::Component {
  ENG_COMPONENT(ChoiceEffect, eng::Component)
 public:
  static ChoiceEffect* Create(eng::Object* parent);
  void Init(int param);

 private:
  void CreateKiraEffect();

  eng::Ref<eng::ui::Image> _imgHeart;
  eng::SpritePtr _spriteKira;
  ENG_FIELDS(_imgHeart, _spriteKira)
};
