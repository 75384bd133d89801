// The end roll shown before the first End1's result: a picture that rises with the credits to
// its own music.
#pragma once

#include "engine/core/ref.h"
#include "engine/render/clip_player.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

class EndRoll : public eng::Component {
  ENG_COMPONENT(EndRoll, eng::Component)
 public:
  static EndRoll* Create(eng::Object* parent);
  // Plays the roll and its music; gives its length in seconds.
  float Show();

 private:
  eng::Ref<eng::ClipPlayer> _animation;
  eng::Ref<eng::ui::CanvasGroup> _canvasGroup;
  ENG_FIELDS(_animation, _canvasGroup)
};
