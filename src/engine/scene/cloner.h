// Copies of object trees with their components and reflected fields; references that point into
// the copied tree are remapped to the copies. Used by Instantiate and by the template loader.
#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace eng {

class ComponentRegistry;

class Cloner {
 public:
  // A detached copy: in no scene, no hooks run.
  static std::unique_ptr<Object> Copy(const Object& original, const ComponentRegistry& registry);
  // Puts a detached object last under a detached (template) parent.
  static void Adopt(Object& parent, std::unique_ptr<Object> child);
  // Puts a detached object into the running game: under `parent`, or as a root of `scene`.
  static Object* Place(std::unique_ptr<Object> object, Object* parent, Scene* scene);
  // Adds a component to a detached object without running hooks.
  static Component& AddTo(Object& o, std::unique_ptr<Component> c);
};

}  // namespace eng
