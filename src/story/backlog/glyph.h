// The text window's "next" mark: it moves while the player may tap on and rests while a line is
// typed. The story player and the home tutorial use it alike.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/render/clip_player.h"
#include "engine/scene/component.h"

class Glyph : public eng::Component {
  ENG_COMPONENT(Glyph, eng::Component)
 public:
  // Plays a clip at a speed and gives its length in seconds.
  float Play(const std::string& clip, float speed);
  float Move(float speed) { return Play("Default", 1 / speed); }
  float Stop(float speed) { return Play("stop", 1 / speed); }
  bool IsPlaying() const;

 private:
  eng::Ref<eng::ClipPlayer> _animation;
  ENG_FIELDS(_animation)
};
