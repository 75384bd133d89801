// A list of listeners for a UI event (a click, a changed value). Every listener has an owner and
// ends with it; a listener may add or remove listeners while the event is being delivered.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace eng::ui {

struct ListenerState {
  bool alive = true;
};

// Ends one listener early; dropping it changes nothing.
class ListenerHandle {
 public:
  ListenerHandle() = default;
  explicit ListenerHandle(std::weak_ptr<ListenerState> s) : state_(std::move(s)) {}
  void End() {
    if (auto s = state_.lock()) s->alive = false;
  }
  bool listening() const {
    auto s = state_.lock();
    return s && s->alive;
  }

 private:
  std::weak_ptr<ListenerState> state_;
};

template <class... Args>
class UiEvent {
 public:
  // Listens for as long as `owner` lives, or until the handle ends it.
  ListenerHandle AddListener(Trackable* owner, std::function<void(Args...)> fn) {
    auto l = std::make_shared<Listener>();
    l->owner = Ref<Trackable>(owner);
    l->fn = std::move(fn);
    listeners_.push_back(l);
    return ListenerHandle(std::weak_ptr<ListenerState>(l));
  }
  ListenerHandle AddListener(std::nullptr_t, std::function<void(Args...)>) = delete;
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
  struct Listener : ListenerState {
    Ref<Trackable> owner;
    std::function<void(Args...)> fn;
  };
  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace eng::ui
