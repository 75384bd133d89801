// The callback that every backend request takes. It belongs to an object: when that object has
// gone (a scene change destroyed the caller) the callback is skipped, while the answer's effect
// on stored data still happens. Callers whose work outlives every scene say so with Unowned.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/ref.h"

class ZarnDelegate {
 public:
  ZarnDelegate() = default;
  ZarnDelegate(std::nullptr_t) {}  // NOLINT: "no callback"
  ZarnDelegate(eng::Trackable* owner, std::function<void()> fn)
      : owner_(owner), fn_(std::move(fn)), owned_(true) {}
  ZarnDelegate(std::nullptr_t, std::function<void()>) = delete;  // use Unowned
  static ZarnDelegate Unowned(std::function<void()> fn) {
    ZarnDelegate d;
    d.fn_ = std::move(fn);
    return d;
  }

  // Set, and its owner still alive.
  explicit operator bool() const { return fn_ && (!owned_ || owner_); }
  void operator()() const {
    if (*this) fn_();
  }

 private:
  eng::Ref<eng::Trackable> owner_;
  std::function<void()> fn_;
  bool owned_ = false;
};
