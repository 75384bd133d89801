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
 public:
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
  // Subscribes for as long as `owner` lives; returns a token that can end it early.
  std::shared_ptr<void> Subscribe(Trackable* owner, std::function<void(const T&)> fn) {
    auto s = std::make_shared<Sub>(Sub{Ref<Trackable>(owner), std::move(fn)});
    subs_.push_back(s);
    s->fn(value_);
    return std::shared_ptr<void>(s.get(), [w = std::weak_ptr<Sub>(s)](void*) {
      if (auto l = w.lock()) l->alive = false;
    });
  }
  std::shared_ptr<void> Subscribe(std::nullptr_t, std::function<void(const T&)>) = delete;
  int SubscriberCount() const { return static_cast<int>(subs_.size()); }

 private:
  struct Sub {
    Ref<Trackable> owner;
    std::function<void(const T&)> fn;
    bool alive = true;
  };
  T value_{};
  std::vector<std::shared_ptr<Sub>> subs_;
};

}  // namespace eng
