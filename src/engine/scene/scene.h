// Scenes are templates (resources "Scenes/NAME") instantiated as a set of root objects. Loading one
// destroys the roots of the current scene, except those kept across loads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace eng {

class Scene : public Trackable {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  std::span<Object* const> roots() const;
  // The first active object with this tag, searching the roots depth first.
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag) const;
  // A root (or, with a path "Root/Child", a descendant of one) by name.
  Object* Find(std::string_view path) const;

 private:
  friend class SceneGraph;
  friend class Object;
  std::string name_;
  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<Object*> rootView_;
};

// Progress of an asynchronous load. The new scene is built in the background frames; progress
// stops at 0.9 until allowSceneActivation is set, then the scene replaces the current one.
class AsyncLoad : public Trackable {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneGraph;
  float progress_ = 0;
  bool done_ = false;
};

class SceneManager {
 public:
  // The scene that new roots and Instantiate without parent go into.
  static Scene& Active();
  // Loads at the end of this frame: the current scene's roots are destroyed, the new scene's
  // template instantiated (Awake/OnEnable run then, Start before its first frame).
  static void LoadScene(const std::string& name);
  static std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
  // The first active object with this tag in the active scene, then among the kept roots.
  static Object* FindWithTag(std::string_view tag);
};

}  // namespace eng
