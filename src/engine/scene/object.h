// A scene object: a name, a tag, an active flag, a transform, components and children. Parents own
// their children; a scene owns its roots. Destroy() is deferred to the end of the frame, and a
// destroyed object stays among its parent's children until then.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace eng {

class Scene;

class Object : public Trackable {
 public:
  explicit Object(std::string name = "Object");
  ~Object() override;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  // Unique in a run, never reused; the driver's ids.
  int id() const { return id_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  // Runs OnEnable/Awake or OnDisable of the components below that change state, at once.
  void SetActive(bool active);
  bool destroyed() const { return destroyPending_; }
  // In a scene of the running engine (not a template's prototype): lifecycle hooks run.
  bool live() const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  Object* parent() const { return parent_; }
  // Keeps the local values unless worldPositionStays; the object goes last among its siblings.
  void SetParent(Object* parent, bool worldPositionStays = false);
  std::span<Object* const> children() const { return childView_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Object* child(int index) const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A descendant by path of names ("Panel/Buttons/Ok"); null when there is none.
  Object* Find(std::string_view path) const;
  // The first descendant (depth first, self excluded) with this name.
  Object* FindDeep(std::string_view name) const;
  Scene* scene() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  std::span<const std::unique_ptr<Component>> components() const { return components_; }
  Component* GetComponentByName(std::string_view typeName) const;

 private:
  friend class SceneGraph;
  friend class Transform;
  friend class Scene;
  friend class Cloner;
  void Attach(std::unique_ptr<Component> c);
  void RebuildChildView();

  std::string name_;
  std::string tag_;
  int id_;
  bool active_ = true;
  bool destroyPending_ = false;
  Transform transform_{*this};
  Object* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<Object*> childView_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Creates an empty active object under `parent`, or as a root of the active scene.
Object* CreateObject(std::string name, Object* parent = nullptr);
// Schedules destruction at the end of the frame (OnDisable now, OnDestroy then).
void Destroy(Object* object);
void Destroy(Component* component);
// A copy of a live object and its subtree: components are created anew by their registered type
// and their reflected fields copied, with references into the copied subtree pointing at the
// copies. The copy is named after the original plus "(Clone)" and placed under `parent` (or as a
// root of the active scene). Awake/OnEnable run before this returns, if the copy is active.
Object* Instantiate(const Object& original, Object* parent = nullptr);
// Keeps a root object alive across scene loads.
void DontDestroyOnLoad(Object* root);

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (const auto& c : children_)
    if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  auto walk = [&](auto& self, const Object& o) -> void {
    if (!includeInactive && !o.activeInHierarchy()) return;
    for (auto& c : o.components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : o.children_) self(self, *ch);
  };
  walk(walk, *this);
  return out;
}

template <class T>
T* Object::GetComponentInParent() const {
  for (const Object* o = this; o; o = o->parent_)
    if (auto* t = o->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace eng
