// Lifetime tracking. Parents own their children and objects own their components; everything else
// holds a Ref, which reads as empty once its target has been destroyed.
#pragma once

#include <memory>

namespace eng {

struct Life {
  bool alive = true;
};

// Base of everything a Ref can point at.
class Trackable {
 public:
  Trackable() : life_(std::make_shared<Life>()) {}
  Trackable(const Trackable&) : life_(std::make_shared<Life>()) {}
  // An assigned object keeps its own life: nothing is copied, so self-assignment is harmless.
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
  Trackable& operator=(const Trackable&) { return *this; }
  virtual ~Trackable() { life_->alive = false; }
  const std::shared_ptr<Life>& life() const { return life_; }
  bool Alive() const { return life_->alive; }

 protected:
  // Called by the engine when the target is destroyed at the end of a frame, before it is freed.
  void MarkDead() { life_->alive = false; }

 private:
  std::shared_ptr<Life> life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target), life_(target ? target->life() : nullptr) {}  // NOLINT
  template <class U>
  Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { *this = Ref(); }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<Life> life_;
};

// A reference that a template may leave unbound; otherwise the same as Ref.
template <class T>
class OptRef : public Ref<T> {
 public:
  using Ref<T>::Ref;
  OptRef() = default;
  OptRef(const Ref<T>& r) : Ref<T>(r) {}  // NOLINT
};

}  // namespace eng
