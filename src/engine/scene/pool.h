// A pool of copies of one object or template, for rows and effects that come and go: Get hands
// out a kept copy (activated again) or a new one, Release deactivates a copy and keeps it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace eng {

class Pool {
 public:
  // Copies of `original` under `parent` (or as roots of the active scene).
  Pool(const Object& original, Object* parent);
  // Copies of the template "Prefabs/...".
  Pool(const std::string& templateName, Object* parent);

  // Null only when the template cannot be loaded.
  Object* Get();
  template <class T>
  T* Get() {
    Object* o = Get();
    return o ? o->GetComponent<T>() : nullptr;
  }
  void Release(Object* copy);
  // Releases every copy handed out and still alive.
  void ReleaseAll();
  int kept() const { return static_cast<int>(free_.size()); }
  int made() const { return made_; }

 private:
  const Object* Original();
  Ref<Object> original_;
  std::string templateName_;
  Ref<Object> parent_;
  bool hasParent_ = false;
  std::vector<Ref<Object>> free_;
  std::vector<Ref<Object>> out_;
  int made_ = 0;
};

}  // namespace eng
