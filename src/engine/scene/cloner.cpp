/*
 * Duplicates object trees in two passes and puts the result into the game. Copy first builds all
 * objects and components, recording which copy stands for which original, and transfers the
 * reflected fields only once that map is complete. The result is detached until Place hands it to
 * the scene graph or to a parent. Instantiate chains the two and renames the copy in between.
 */
#include "engine/scene/cloner.h"

#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_graph.h"

namespace eng {

std::unique_ptr<Object> Cloner::Copy(const Object& original, const ComponentRegistry& registry) {
  std::unordered_map<const Trackable*, Trackable*> map;
  std::vector<std::pair<const Component*, Component*>> pairs;

  // The lambda receives itself as `self` because a lambda has no name by which to recurse.
  auto copyTree = [&](auto& self, const Object& from) -> std::unique_ptr<Object> {
    auto to = std::make_unique<Object>(from.name_);
    to->tag_ = from.tag_;
    to->active_ = from.active_;
    Transform& t = to->transform_;
    const Transform& f = from.transform_;
    t.position_ = f.position_;
    t.scale_ = f.scale_;
    t.rotation_ = f.rotation_;
    t.anchorMin_ = f.anchorMin_;
    t.anchorMax_ = f.anchorMax_;
    t.pivot_ = f.pivot_;
    t.anchored_ = f.anchored_;
    t.sizeDelta_ = f.sizeDelta_;
    t.z_ = f.z_;
    t.rect_ = f.rect_;
    map[&from] = to.get();
    for (auto& c : from.components_) {
      auto copy = registry.Create(c->TypeName());
      if (!copy) {
        Complain("Cannot copy " + std::string(c->TypeName()) + " of " + from.name_ +
                 ": the class is not registered");
        continue;
      }
      // Only the enabled flag is carried over. The awoken, started and slot members keep their
      // defaults, so the copy goes through its own lifecycle.
      copy->enabled_ = c->enabled_;
      copy->object_ = to.get();
      map[c.get()] = copy.get();
      // Fields wait for the second pass: a component on the first child may refer to the second
      // child, whose copy does not exist yet.
      pairs.emplace_back(c.get(), copy.get());
      to->components_.push_back(std::move(copy));
    }
    for (auto& ch : from.children_) Adopt(*to, self(self, *ch));
    return to;
  };
  auto root = copyTree(copyTree, original);

  // References into the copied tree go to the copies; those outside it stay as they are.
  RemapFn remap = [&](Trackable* t) -> Trackable* {
    // Null is never a key, so an empty reference comes back as null.
    auto it = map.find(t);
    return it == map.end() ? t : it->second;
  };
  // Captured by copy: not every compiler lets a lambda capture a structured binding yet.
  for (auto& [from, to] : pairs)
    from->Fields().ForEach([&, from = from, to = to](const FieldInfo& f) {
      if (f.copy) f.copy(*to, *from, remap);
    });
  return root;
}

void Cloner::Adopt(Object& parent, std::unique_ptr<Object> child) {
  // The scene is looked up at the topmost ancestor, so a child needs no scene pointer of its own.
  child->parent_ = &parent;
  child->scene_ = nullptr;
  parent.children_.push_back(std::move(child));
  parent.RebuildChildView();
}

Component& Cloner::AddTo(Object& o, std::unique_ptr<Component> c) {
  c->object_ = &o;
  o.components_.push_back(std::move(c));
  return *o.components_.back();
}

Object* Cloner::Place(std::unique_ptr<Object> object, Object* parent, Scene* scene) {
  auto& graph = Engine::Current().scenes();
  Object* raw = object.get();
  // A given parent wins over `scene`; with neither, the object becomes a root of the active scene.
  if (!parent) return graph.AddRoot(std::move(object), scene ? *scene : graph.active());
  Adopt(*parent, std::move(object));
  graph.MarkChanged();
  // Under a detached or inactive parent no activation is requested here.
  if (parent->live() && raw->activeInHierarchy()) graph.Activate(*raw);
  return raw;
}

Object* Instantiate(const Object& original, Object* parent) {
  auto copy = Cloner::Copy(original, Engine::Current().registry());
  // Renaming before Place means that hooks run by activation already see the new name.
  copy->SetName(original.name() + "(Clone)");
  return Cloner::Place(std::move(copy), parent, nullptr);
}

}  // namespace eng
