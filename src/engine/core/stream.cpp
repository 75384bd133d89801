/*
 * Carries valueless signals from a source to callbacks, directly or through timing filters. A
 * Stream wraps a shared node; emitting on a derived stream emits on its source, and the signal
 * then reaches the lambdas that the derived node hung there. Sample and Throttle only note the
 * signal at that point and make their calls from EveryUpdate, so they deliver nothing until that
 * stream emits.
 */
#include "engine/core/stream.h"

#include <vector>

#include "engine/core/time.h"

namespace eng {

class StreamNode {
 public:
  virtual ~StreamNode() = default;
  virtual void Subscribe(Trackable* owner, std::function<void()> fn) = 0;
  virtual void Emit() = 0;
};

namespace {

class SourceNode final : public StreamNode {
 public:
  void Subscribe(Trackable* owner, std::function<void()> fn) override {
    subs_.push_back(std::make_shared<Sub>(Sub{Ref<Trackable>(owner), std::move(fn)}));
  }
  void Emit() override {
    auto subs = subs_;  // a subscriber may subscribe others while it is told
    // Runs over the copy, so a subscriber added here first hears the next Emit. The owner is
    // tested just before its call, which skips one destroyed by an earlier callback.
    for (auto& s : subs)
      if (s->owner) s->fn();
    std::erase_if(subs_, [](auto& s) { return !s->owner; });
  }

 private:
  struct Sub {
    Ref<Trackable> owner;
    std::function<void()> fn;
  };
  std::vector<std::shared_ptr<Sub>> subs_;
};

double Now(bool realTime) {
  return realTime ? Time::unscaledTime() : Time::time();
}

// A stream derived from another; each subscription keeps its own timing state.
class TimedNode final : public StreamNode {
 public:
  enum class Kind { Sample, ThrottleFirst, Throttle };
  TimedNode(std::shared_ptr<StreamNode> source, Kind kind, double span, bool realTime)
      : source_(std::move(source)), kind_(kind), span_(span), realTime_(realTime) {}

  void Subscribe(Trackable* owner, std::function<void()> fn) override {
    struct State {
      bool pending = false;
      bool fired = false;
      double mark = 0;
    };
    // Shared by pointer because std::function copies its lambda, and because Sample and Throttle
    // have two lambdas that must see the same state.
    auto st = std::make_shared<State>();
    double span = span_;
    bool real = realTime_;
    switch (kind_) {
      case Kind::ThrottleFirst:
        source_->Subscribe(owner, [st, fn, span, real] {
          double now = Now(real);
          // `mark` moves only when a signal passes, so dropped ones do not extend the span: with
          // 0.1, signals at 5.00, 5.06 and 5.11 pass, drop and pass.
          if (st->fired && now - st->mark < span) return;
          st->fired = true;
          st->mark = now;
          fn();
        });
        break;
      case Kind::Sample:
        st->mark = Now(real) + span;
        source_->Subscribe(owner, [st] { st->pending = true; });
        EveryUpdate().Subscribe(owner, [st, fn, span, real] {
          double now = Now(real);
          // A long frame gives at most one call: with a span of 1 and `mark` at 3, a frame at 5.2
          // moves it to 6.
          if (now < st->mark) return;
          while (st->mark <= now) st->mark += span > 0 ? span : now - st->mark + 1e-9;
          if (!st->pending) return;
          // Cleared before the call, so a signal that `fn` itself sends stays pending for a later
          // period.
          st->pending = false;
          fn();
        });
        break;
      case Kind::Throttle:
        source_->Subscribe(owner, [st, real] {
          st->pending = true;
          st->mark = Now(real);
        });
        EveryUpdate().Subscribe(owner, [st, fn, span, real] {
          // Each signal restarts the wait: with a span of 0.5, signals at 1.0 and 1.3 give one
          // call, in the first update at 1.8 or later.
          if (!st->pending || Now(real) - st->mark < span) return;
          st->pending = false;
          fn();
        });
        break;
    }
  }
  void Emit() override { source_->Emit(); }

 private:
  std::shared_ptr<StreamNode> source_;
  Kind kind_;
  double span_;
  bool realTime_;
};

}  // namespace

Stream::Stream() : node_(std::make_shared<SourceNode>()) {}

void Stream::Emit() const {
  node_->Emit();
}

void Stream::Subscribe(Trackable* owner, std::function<void()> fn) const {
  node_->Subscribe(owner, std::move(fn));
}

Stream Stream::Sample(Seconds period, bool realTime) const {
  return Stream(
      std::make_shared<TimedNode>(node_, TimedNode::Kind::Sample, period.count(), realTime));
}

Stream Stream::ThrottleFirst(Seconds span, bool realTime) const {
  return Stream(
      std::make_shared<TimedNode>(node_, TimedNode::Kind::ThrottleFirst, span.count(), realTime));
}

Stream Stream::Throttle(Seconds span, bool realTime) const {
  return Stream(
      std::make_shared<TimedNode>(node_, TimedNode::Kind::Throttle, span.count(), realTime));
}

}  // namespace eng
