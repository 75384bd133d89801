// The coroutine machinery behind Routine and the awaitables. Included by routine.h.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>

namespace eng {

struct WaitAwaiter {
  enum class Kind { Frame, Scaled, Real, Fixed, Until, Tween, Routine };
  Kind kind = Kind::Frame;
  float seconds = 0;
  std::function<bool()> ready;
  TweenHandle tween;
  RoutineHandle routine;

  // Never ready, so even a wait of zero seconds or on a condition that already holds suspends the
  // routine once.
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};

struct Routine::promise_type {
  RoutineState* state = nullptr;
  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  // Nothing of the body runs at creation; a Routine that is dropped before it starts only has its
  // frame destroyed.
  std::suspend_always initial_suspend() noexcept { return {}; }
  // The frame outlives the body, so failure can still be read from the promise. It must then be
  // destroyed through its handle, as it no longer frees itself.
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  // A throwing routine ends there; the runner logs it.
  void unhandled_exception() noexcept { failure = std::current_exception(); }
  std::exception_ptr failure;
};

inline Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

inline Routine::~Routine() {
  if (h_) h_.destroy();
}

}  // namespace eng
