// Event streams: a per-frame stream, click streams, and their samplings and throttles. A
// subscription ends with its owner.
//
//   ZarnManager::OnUpdate().Sample(1s).Subscribe(this, [this] { Tick(); });
//   button.Clicks().ThrottleFirst(100ms).Subscribe(this, [this] { Open(); });
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "engine/anim/tween.h"
#include "engine/core/ref.h"

namespace eng {

class StreamNode;

// A stream of signals without values.
class Stream {
 public:
  Stream();
  explicit Stream(std::shared_ptr<StreamNode> node) : node_(std::move(node)) {}
  // Sends a signal to every live subscriber, in order of subscription.
  void Emit() const;
  void Subscribe(Trackable* owner, std::function<void()> fn) const;
  void Subscribe(std::nullptr_t, std::function<void()>) const = delete;  // needs an owner
  // The latest signal of each period of scaled time (or real time), at the period's end.
  Stream Sample(Seconds period, bool realTime = false) const;
  // The first signal of each span; later ones within the span are dropped.
  Stream ThrottleFirst(Seconds span, bool realTime = true) const;
  // Passes a signal only once the stream has been quiet for `span`.
  Stream Throttle(Seconds span, bool realTime = false) const;

 private:
  std::shared_ptr<StreamNode> node_;
};

// A stream that emits once per frame, before the components' Update.
Stream EveryUpdate();

}  // namespace eng
