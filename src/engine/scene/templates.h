// Templates: XML files under the resources folder ("Prefabs/..." and "Scenes/..." name
// "Prefabs/....xml" and "Scenes/....xml"). A template is parsed once into a prototype, which
// lives outside every scene and runs no hooks; instantiating copies it. The format is described
// in docs/engine.md.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace eng {

struct Templates {
  // The prototype of a template; null, with one complaint naming the file and line, when it
  // cannot be found or is malformed. Later calls answer from the cache.
  static const Object* Prototype(const std::string& name);
  // A copy of the template named after it plus "(Clone)", under `parent` or as a root of the
  // active scene. Awake/OnEnable run before this returns.
  static Object* Instantiate(const std::string& name, Object* parent = nullptr);
  template <class T>
  static T* Instantiate(const std::string& name, Object* parent = nullptr) {
    Object* o = Instantiate(name, parent);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // Parses XML text as the template `name` (for tests and tools); the cache keeps the result.
  static bool Parse(const std::string& name, std::string_view xml, std::string* error);
  static void ClearCache();

  // Scene templates hold any number of roots.
  static bool PrepareScene(const std::string& name, std::string* error);
  static void InstantiateScene(const std::string& name, Scene& into);
};

}  // namespace eng
