// The driver's side of the frame log (VELMORA_FRAME_LOG): the time of each frame without
// drawing, with notes that say whether a scene loaded or the screen fade was showing and which
// input the frame carried, so that a bench can leave fades and loads out of its longest frame.
#pragma once

#include <string>

#include "desktop/frame_log.h"

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace drive {

class FrameTiming {
 public:
  bool on() const { return log_.on(); }
  // Around one frame of the game.
  void Begin(eng::Engine& engine);
  void End(eng::Engine& engine);
  // A word for the next frame's line, such as "down" for a pointer press.
  void Mark(const char* what) { mark_ = what; }
  void Note(const std::string& what) { log_.Note(what); }

 private:
  static bool Fading();

  desk::FrameLog log_;
  const eng::Scene* scene_ = nullptr;
  bool fadeBefore_ = false;
  double start_ = 0, startCpu_ = 0;
  const char* mark_ = nullptr;
};

}  // namespace drive
