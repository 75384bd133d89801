// The engine's clock values behind Time, advanced once per frame by Engine::Frame.
#pragma once

namespace eng {

struct TimeState {
  double time = 0;
  double unscaledTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  long frameCount = 0;
  double fixedAccumulator = 0;
  // A frame longer than this (a stall, a debugger) counts as this much scaled time.
  static constexpr float kMaxDelta = 1.f / 3;
};

}  // namespace eng
