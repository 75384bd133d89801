/*
 * Answers the static Time calls from the current engine's TimeState, looked up anew on each call.
 * Without an engine, times and counts read 0, the scale reads 1 and setting it does nothing.
 */
#include "engine/core/time.h"

#include "engine/core/engine.h"
#include "engine/core/time_state.h"

namespace eng {

namespace {
TimeState* State() {
  return Engine::Exists() ? &Engine::Current().time() : nullptr;
}
}  // namespace

float Time::deltaTime() {
  return State() ? State()->deltaTime : 0;
}
float Time::unscaledDeltaTime() {
  return State() ? State()->unscaledDeltaTime : 0;
}
double Time::time() {
  return State() ? State()->time : 0;
}
double Time::unscaledTime() {
  return State() ? State()->unscaledTime : 0;
}
float Time::timeScale() {
  return State() ? State()->timeScale : 1;
}
// A negative scale is stored as 0.
void Time::SetTimeScale(float scale) {
  if (State()) State()->timeScale = scale < 0 ? 0 : scale;
}
long Time::frameCount() {
  return State() ? State()->frameCount : 0;
}

}  // namespace eng
