// Routines are C++20 coroutines written as member functions of a component, never as capturing
// lambdas. Starting one runs it up to its first wait. It stops when its component is destroyed or
// its object deactivated, or when it returns; it may stop itself with co_return.
//
//   Routine Title::PlayCaution() {
//     co_await Wait(3s);
//     co_await WaitUntil([this] { return _agreed; });  // capture nothing that owns memory:
//                                                      // g++ 12 frees such captures twice
//     co_await WaitRealtime(0.5s);
//   }
//   StartRoutine(this, PlayCaution());
#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "engine/anim/tween.h"
#include "engine/core/ref.h"

namespace eng {

class Component;
class RoutineState;

// The return type of a routine. Move-only; owns the coroutine frame until it is started.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;
  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  ~Routine();
  Handle Release() {
    auto h = h_;
    h_ = {};
    return h;
  }

 private:
  Handle h_;
};

// A handle to a started routine; StopRoutine ends it at its current wait.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool Running() const;
  void Stop();

 private:
  std::shared_ptr<RoutineState> state_;
};

RoutineHandle StartRoutine(Component* owner, Routine routine);
RoutineHandle StartRoutine(std::nullptr_t, Routine) = delete;  // a routine needs an owner
void StopAllRoutines(Component* owner);

// Awaitables
struct WaitAwaiter;
WaitAwaiter NextFrame();
WaitAwaiter Wait(Seconds s);          // scaled time
WaitAwaiter WaitRealtime(Seconds s);  // real time
WaitAwaiter WaitFixed();              // the next fixed step
WaitAwaiter WaitUntil(std::function<bool()> ready);
WaitAwaiter WaitFor(const TweenHandle& tween);  // until it ends
WaitAwaiter WaitFor(const RoutineHandle& routine);

}  // namespace eng

#include "engine/anim/routine_impl.h"
