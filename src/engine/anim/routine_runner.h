// The engine's started routines: what each waits for, and when it resumes. A routine whose owner
// is destroyed or deactivated has its frame destroyed at once (or as soon as it yields, when it
// stops itself from inside).
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/routine.h"

namespace eng {

class RoutineState {
 public:
  Routine::Handle handle;
  Ref<Component> owner;
  const Component* ownerRaw = nullptr;
  WaitAwaiter wait;
  long waitFrame = 0;  // the frame in which the wait began; it never ends in that frame
  float remaining = 0;
  bool running = false;
  bool finished = false;
  bool stopRequested = false;

  void Stop();
  ~RoutineState();
};

class RoutineRunner {
 public:
  ~RoutineRunner();
  RoutineHandle Start(Component* owner, Routine routine);
  void StopAll(const Component* owner);
  // Resumes the routines whose wait has ended: the fixed step's or the frame's.
  void ResumeFixed();
  void ResumeFrame(float scaledDelta, float realDelta);
  int Count() const;

 private:
  void Resume(RoutineState& s);
  std::vector<std::shared_ptr<RoutineState>> list_;
};

}  // namespace eng
