// Managers are components created on first access, on an object named after their class. The
// instance hangs off the running Engine, so a new Engine starts with none. Persistent managers
// survive scene loads; the others belong to the scene that first used them and are created anew
// on the next access after it is gone.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace eng {

template <class T>
class Singleton {
 public:
  static T& Instance(bool persistent) {
    auto& slot = Engine::Current().Global<Slot>();
    if (T* existing = slot.ref.get()) return *existing;
    Object* obj = CreateObject(std::string(T::kTypeName));
    if (persistent) DontDestroyOnLoad(obj);
    T* created = obj->AddComponent<T>();
    slot.ref = created;
    return *created;
  }
  static bool Exists() { return Engine::Exists() && Engine::Current().Global<Slot>().ref; }
  static T* Find() {
    return Engine::Exists() ? Engine::Current().Global<Slot>().ref.get() : nullptr;
  }

 private:
  struct Slot {
    Ref<T> ref;
  };
};

}  // namespace eng
