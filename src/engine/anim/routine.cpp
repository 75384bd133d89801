/*
 * Runs coroutines owned by components, a stretch at a time, between one wait and the next. Start
 * runs a routine to its first wait, which await_suspend stores in the RoutineState; ResumeFrame
 * and ResumeFixed then test that wait and call Resume when it is over. Stopping marks a state
 * finished at once, or after the current stretch if it is running. Finished states stay in the
 * list until the end of ResumeFrame, so the loops have to skip them.
 */
#include "engine/anim/routine.h"

#include <algorithm>

#include "engine/anim/routine_runner.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace eng {

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  RoutineState* s = h.promise().state;
  if (!s) return;
  // The wait moves into the state, where the runner can test it while the coroutine sleeps. The
  // seconds are then read from there, as this awaiter has been moved from.
  s->wait = std::move(*this);
  s->waitFrame = Time::frameCount();
  s->remaining = s->wait.seconds;
}

RoutineState::~RoutineState() {
  if (handle) handle.destroy();
}

void RoutineState::Stop() {
  if (finished) return;
  if (running) {
    stopRequested = true;  // its own frame is on the stack; destroyed once it yields
    return;
  }
  // Set before the frame is destroyed, so a destructor in it that calls Stop again returns at
  // once. Clearing the handle keeps ~RoutineState from destroying the frame twice.
  finished = true;
  if (handle) handle.destroy();
  handle = {};
}

RoutineRunner::~RoutineRunner() {
  // A RoutineHandle shares the state and may outlive the runner, so the frames are ended here
  // rather than left to the last handle.
  for (auto& s : list_) s->Stop();
}

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
  auto h = routine.Release();
  if (!h) return {};
  auto s = std::make_shared<RoutineState>();
  s->handle = h;
  s->owner = Ref<Component>(owner);
  s->ownerRaw = owner;
  h.promise().state = s.get();
  if (!owner->object().activeInHierarchy() || owner->object().destroyed()) {
    LogWarning("A routine cannot start on an inactive object: " + owner->object().name());
    s->Stop();
    return RoutineHandle(s);
  }
  // Listed before it first runs, so that a StopAll made from inside the routine finds it.
  list_.push_back(s);
  Resume(*s);  // runs up to its first wait
  return RoutineHandle(s);
}

void RoutineRunner::Resume(RoutineState& s) {
  s.running = true;
  s.handle.resume();
  s.running = false;
  // The failure is read before Stop, because the promise that holds it goes with the frame.
  if (s.handle.done()) {
    if (auto f = s.handle.promise().failure) {
      try {
        std::rethrow_exception(f);
      } catch (const std::exception& e) {
        LogError(std::string("A routine threw: ") + e.what());
      } catch (...) {
        LogError("A routine threw");
      }
    }
    s.stopRequested = false;
    s.Stop();
  } else if (s.stopRequested) {
    s.stopRequested = false;
    s.Stop();
  }
}

void RoutineRunner::StopAll(const Component* owner) {
  // The size is read anew on each pass, since Stop runs the destructors of the frame's locals, and
  // those may start routines.
  for (size_t i = 0; i < list_.size(); ++i)
    if (list_[i]->ownerRaw == owner) list_[i]->Stop();
}

void RoutineRunner::ResumeFixed() {
  // Fixed before the loop, so routines started during this pass are not visited until a later one.
  size_t n = list_.size();
  for (size_t i = 0; i < n; ++i) {
    auto s = list_[i];
    if (s->finished || s->wait.kind != WaitAwaiter::Kind::Fixed) continue;
    if (!s->owner) {
      s->Stop();
      continue;
    }
    Resume(*s);
  }
}

void RoutineRunner::ResumeFrame(float scaledDelta, float realDelta) {
  using K = WaitAwaiter::Kind;
  long frame = Time::frameCount();
  size_t n = list_.size();
  for (size_t i = 0; i < n; ++i) {
    auto s = list_[i];  // a resumed routine may start others and grow the list
    if (s->finished) continue;
    if (!s->owner) {
      s->Stop();
      continue;
    }
    auto& w = s->wait;
    if (w.kind == K::Fixed) continue;
    // A wait never ends in the frame in which it began.
    if (s->waitFrame == frame) continue;
    bool ready = false;
    switch (w.kind) {
      case K::Frame:
        ready = true;
        break;
      case K::Scaled:
      case K::Real:
        // With Wait(0.05) and steps of 0.02, remaining goes 0.03, 0.01, -0.01, so the routine goes
        // on in the third frame after the one where the wait began.
        s->remaining -= w.kind == K::Scaled ? scaledDelta : realDelta;
        ready = s->remaining <= 1e-5f;  // frame steps summed in floats fall just short
        break;
      case K::Until:
        // An empty condition counts as met.
        ready = !w.ready || w.ready();
        break;
      case K::Tween:
        ready = !w.tween.Alive();
        break;
      case K::Routine:
        // An empty handle is not running either, so waiting for it ends at the next frame.
        ready = !w.routine.Running();
        break;
      case K::Fixed:
        break;
    }
    // The condition just called may itself have stopped this routine or removed its owner, so both
    // are checked again.
    if (ready && !s->finished && s->owner) Resume(*s);
  }
  // Erased only after the loop, as removing entries earlier would shift the indices still to be
  // visited.
  std::erase_if(list_, [](auto& s) { return s->finished; });
}

// Stopped routines may still be in the list until the next ResumeFrame, so they are left out of
// the count.
int RoutineRunner::Count() const {
  return static_cast<int>(
      std::count_if(list_.begin(), list_.end(), [](auto& s) { return !s->finished; }));
}

bool RoutineHandle::Running() const {
  return state_ && !state_->finished;
}
void RoutineHandle::Stop() {
  if (state_) state_->Stop();
}

RoutineHandle StartRoutine(Component* owner, Routine routine) {
  return Engine::Current().routines().Start(owner, std::move(routine));
}
void StopAllRoutines(Component* owner) {
  Engine::Current().routines().StopAll(owner);
}

WaitAwaiter NextFrame() {
  return {};
}
WaitAwaiter Wait(Seconds s) {
  return {WaitAwaiter::Kind::Scaled, s.count()};
}
WaitAwaiter WaitRealtime(Seconds s) {
  return {WaitAwaiter::Kind::Real, s.count()};
}
WaitAwaiter WaitFixed() {
  return {WaitAwaiter::Kind::Fixed};
}
WaitAwaiter WaitUntil(std::function<bool()> ready) {
  WaitAwaiter w;
  w.kind = WaitAwaiter::Kind::Until;
  w.ready = std::move(ready);
  return w;
}
WaitAwaiter WaitFor(const TweenHandle& tween) {
  WaitAwaiter w;
  w.kind = WaitAwaiter::Kind::Tween;
  w.tween = tween;
  return w;
}
WaitAwaiter WaitFor(const RoutineHandle& routine) {
  WaitAwaiter w;
  w.kind = WaitAwaiter::Kind::Routine;
  w.routine = routine;
  return w;
}

}  // namespace eng
