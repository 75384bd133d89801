// A value whose changes are pushed to its subscribers. Subscribing delivers the current value at
// once; setting a value equal to the one held notifies nobody; a subscription ends with its owner.
// Subscribers may be added or removed while the value is notifying.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace eng {

template <class T>
class ObservableValue {
  struct Sub {
    Ref<Trackable> owner;
    std::function<void(const T&)> fn;
    bool alive = true;
  };

 public:
  // Ends a subscription before its owner goes; dropping it changes nothing.
  class Subscription {
   public:
    Subscription() = default;
    void End() {
      if (auto s = sub_.lock()) s->alive = false;
    }

   private:
    friend class ObservableValue;
    std::weak_ptr<Sub> sub_;
  };

  ObservableValue() = default;
  explicit ObservableValue(T v) : value_(std::move(v)) {}
  ObservableValue(const ObservableValue&) = delete;
  ObservableValue& operator=(const ObservableValue&) = delete;

  const T& Value() const { return value_; }
  void SetValue(T v) {
    if (v == value_) return;
    value_ = std::move(v);
    Notify();
  }
  // Tells every subscriber again, for code that changed what the value stands for.
  void Notify() {
    auto subs = subs_;  // a list may change while it is being notified
    for (auto& s : subs)
      if (s->owner && s->alive) s->fn(value_);
    std::erase_if(subs_, [](auto& s) { return !s->owner || !s->alive; });
  }
  // Subscribes for as long as `owner` lives.
  Subscription Subscribe(Trackable* owner, std::function<void(const T&)> fn) {
    auto s = std::make_shared<Sub>(Sub{Ref<Trackable>(owner), std::move(fn)});
    subs_.push_back(s);
    Subscription handle;
    handle.sub_ = s;
    s->fn(value_);
    return handle;
  }
  Subscription Subscribe(std::nullptr_t, std::function<void(const T&)>) = delete;
  int SubscriberCount() const { return static_cast<int>(subs_.size()); }

 private:
  T value_{};
  std::vector<std::shared_ptr<Sub>> subs_;
};

}  // namespace eng
