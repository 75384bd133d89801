/*
 * Restarts clips and asks the clip player for their state, storing none itself.
 */
#include "story/backlog/glyph.h"

float Glyph::Play(const std::string& clip, float speed) {
  _animation->Restart(clip, speed);
  return _animation->ClipLength(clip);
}

bool Glyph::IsPlaying() const {
  return _animation->currentState() == "Default" && _animation->isPlaying();
}
