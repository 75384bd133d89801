// Frame time. Scaled time stops when timeScale is 0; real time never does.
#pragma once

namespace eng {

struct Time {
  static constexpr double kFixedDelta = 0.02;
  static float deltaTime();          // scaled seconds since the last frame
  static float unscaledDeltaTime();  // real seconds since the last frame
  static double time();              // scaled seconds since the engine started
  static double unscaledTime();      // real seconds since the engine started
  static float timeScale();
  static void SetTimeScale(float scale);
  static long frameCount();
};

}  // namespace eng
