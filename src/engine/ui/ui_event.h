// A list of listeners for a UI event (a click, a changed value). Every listener has an owner and
// ends with it; a listener may add or remove listeners while the event is being delivered.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace eng::ui {

template <class... Args>
class UiEvent {
 public:
  // Listens for as long as `owner` lives; returns a token that ends the listening early.
  std::shared_ptr<void> AddListener(Trackable* owner, std::function<void(Args...)> fn) {
    auto l = std::make_shared<Listener>(Listener{Ref<Trackable>(owner), std::move(fn)});
    listeners_.push_back(l);
    return std::shared_ptr<void>(l.get(), [w = std::weak_ptr<Listener>(l)](void*) {
      if (auto s = w.lock()) s->alive = false;
    });
  }
  void RemoveAllListeners() {
    for (auto& l : listeners_) l->alive = false;
    listeners_.clear();
  }
  void Invoke(Args... args) {
    auto copy = listeners_;
    for (auto& l : copy)
      if (l->alive && l->owner) l->fn(args...);
    std::erase_if(listeners_, [](auto& l) { return !l->alive || !l->owner; });
  }
  int ListenerCount() const {
    int n = 0;
    for (auto& l : listeners_) n += l->alive && l->owner ? 1 : 0;
    return n;
  }

 private:
  struct Listener {
    Ref<Trackable> owner;
    std::function<void(Args...)> fn;
    bool alive = true;
  };
  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace eng::ui
