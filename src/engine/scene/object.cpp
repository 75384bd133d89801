/*
 * Maintains the tree of objects, in which a parent owns its children and components, and a list of
 * raw pointers mirrors the children for callers. Whether an object is live, and in which scene, is
 * read from its topmost ancestor. Changes that concern a live object are reported to the scene
 * graph, which runs activation, reparenting and queued destruction; detached trees are edited
 * directly. Code that changes the child list must rebuild the mirror afterwards.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/cloner.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"

namespace eng {

namespace {
int NextObjectId() {
  // Counting starts at 1, so the first object does not get 0.
  static int next = 0;
  return ++next;
}
bool HaveGraph() {
  return Engine::Exists();
}
}  // namespace

Object::Object(std::string name) : name_(std::move(name)), id_(NextObjectId()) {}

Object::~Object() {
  // Children go before their parent, so that nothing below sees a half-destroyed parent.
  children_.clear();
  childView_.clear();
  // The children are gone by now, so this object's components outlive everything below it.
  components_.clear();
}

bool Object::activeInHierarchy() const {
  // A single inactive ancestor is enough to make the whole branch inactive.
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

bool Object::live() const {
  const Object* o = this;
  while (o->parent_) o = o->parent_;
  // Without an engine nothing counts as live, which keeps callers from asking for a scene graph
  // that is not there.
  return o->scene_ != nullptr && HaveGraph();
}

Scene* Object::scene() const {
  const Object* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

void Object::SetActive(bool active) {
  if (active_ == active) return;
  // The effective state is compared, not the flag. Switching a child on under an inactive parent
  // gives false before and after, so the graph is marked changed but no activation follows.
  bool before = activeInHierarchy();
  active_ = active;
  bool after = activeInHierarchy();
  if (!live()) return;
  auto& graph = Engine::Current().scenes();
  graph.MarkChanged();
  if (before == after) return;
  if (after)
    graph.Activate(*this);
  else
    graph.Deactivate(*this);
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
  // Climbs from the new parent to its root; meeting this object on the way would close a cycle.
  for (Object* p = parent; p; p = p->parent_)
    if (p == this) {
      LogError("SetParent: " + name_ + " cannot go under itself");
      return;
    }
  // Rotation and scale summed from `o` up to its root.
  auto upFrom = [](const Object* o) {
    std::pair<float, Vec3> sum{0, {1, 1, 1}};
    for (; o; o = o->parent_) {
      sum.first += o->transform_.localRotation();
      Vec3 s = o->transform_.localScale();
      // Rotations add up but scales multiply per axis: scales 2 and 3 give 6, rotations 30 and 15
      // give 45.
      sum.second = {sum.second.x * s.x, sum.second.y * s.y, sum.second.z * s.z};
    }
    return sum;
  };
  // The world pose depends on the current ancestors, so it must be read before the move.
  Affine world = transform_.localToWorld();
  const auto [worldRotation, worldScale] = upFrom(this);
  if (HaveGraph() && (live() || (parent && parent->live()))) {
    Engine::Current().scenes().Reparent(*this, parent);
  } else {
    // Both ends outside any scene (templates being built): plain tree surgery.
    std::unique_ptr<Object> self;
    if (parent_) {
      auto& v = parent_->children_;
      auto it = std::find_if(v.begin(), v.end(), [this](auto& p) { return p.get() == this; });
      if (it != v.end()) {
        // Ownership is taken out first, since erasing a slot that still held the object would
        // destroy it.
        self = std::move(*it);
        v.erase(it);
      }
      parent_->RebuildChildView();
    }
    if (!self) {
      LogError("SetParent: " + name_ + " has no owner to move it from");
      return;
    }
    parent_ = parent;
    if (parent) {
      parent->children_.push_back(std::move(self));
      parent->RebuildChildView();
    } else {
      LogError("SetParent: a template object cannot become a root");
    }
  }
  if (worldPositionStays) {
    Affine parentWorld = parent_ ? parent_->transform_.localToWorld() : Affine{};
    // Expresses the old world pose in the new parent's space: with an unscaled, unrotated parent
    // at x 100, an object at world x 130 gets local x 30. The z value is kept, as the affine holds
    // only x and y.
    Affine local = parentWorld.Inverse() * world;
    Vec3 p = transform_.localPosition();
    transform_.SetLocalPosition({local.tx, local.ty, p.z});
    // Rotation and scale too, as far as a parent without skew allows.
    const auto [parentRotation, parentScale] = upFrom(parent_);
    // World scale 6 under parent scale 2 gives 3; under a zero scale the world value is used
    // undivided.
    auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
    transform_.SetLocalRotation(worldRotation - parentRotation);
    transform_.SetLocalScale({divide(worldScale.x, parentScale.x),
                              divide(worldScale.y, parentScale.y),
                              divide(worldScale.z, parentScale.z)});
  }
}

Object* Object::child(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
  return children_[index].get();
}

int Object::siblingIndex() const {
  // A detached root has neither parent nor scene, so the list stays empty and the index is 0.
  std::span<Object* const> list;
  if (parent_)
    list = parent_->children();
  else if (scene_)
    list = scene_->roots();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == this) return static_cast<int>(i);
  return 0;
}

void Object::SetSiblingIndex(int index) {
  auto reorder = [&](std::vector<std::unique_ptr<Object>>& v) {
    auto it = std::find_if(v.begin(), v.end(), [this](auto& p) { return p.get() == this; });
    if (it == v.end()) return;
    auto self = std::move(*it);
    v.erase(it);
    // Clamped after removal, when size() is the last valid slot: of four siblings three remain, so
    // index 9 becomes 3 and a negative one becomes 0.
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, std::move(self));
  };
  if (parent_) {
    reorder(parent_->children_);
    parent_->RebuildChildView();
  } else if (scene_) {
    reorder(scene_->roots_);
    scene_->rootView_.clear();
    for (auto& r : scene_->roots_) scene_->rootView_.push_back(r.get());
  }
  if (HaveGraph()) Engine::Current().scenes().MarkChanged();
}

void Object::SetAsLastSibling() {
  // Any index past the end will do, because SetSiblingIndex clamps it.
  SetSiblingIndex(1 << 30);
}

Object* Object::Find(std::string_view path) const {
  const Object* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty and "." parts are skipped, so "a//./b" means "a/b".
    if (part.empty() || part == ".") continue;
    const Object* next = nullptr;
    // The first child of that name is taken for good; if the rest of the path fails below it, a
    // later sibling of the same name is not tried.
    for (auto& c : at->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  // A path that names no child, such as "" or ".", gives null and not this object.
  return at == this ? nullptr : const_cast<Object*>(at);
}

Object* Object::FindDeep(std::string_view name) const {
  // Depth first: everything below one child is searched before the next child's name is compared.
  // This object itself is not considered.
  for (auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (Object* o = c->FindDeep(name)) return o;
  }
  return nullptr;
}

Component* Object::GetComponentByName(std::string_view typeName) const {
  // Compares exact class names, so a derived component is not found under its base's name.
  for (auto& c : components_)
    if (c->TypeName() == typeName) return c.get();
  return nullptr;
}

void Object::Attach(std::unique_ptr<Component> c) {
  // Taken before the move, which leaves `c` empty.
  Component& ref = *c;
  c->object_ = this;
  components_.push_back(std::move(c));
  if (live() && activeInHierarchy()) Engine::Current().scenes().ActivateComponent(ref);
}

void Object::RebuildChildView() {
  childView_.clear();
  childView_.reserve(children_.size());
  for (auto& c : children_) childView_.push_back(c.get());
}

Object* CreateObject(std::string name, Object* parent) {
  // Without a parent the object becomes a root of the active scene.
  return Cloner::Place(std::make_unique<Object>(std::move(name)), parent, nullptr);
}

void Destroy(Object* object) {
  // An object already marked destroyed is not queued again.
  if (!object || object->destroyed()) return;
  if (!HaveGraph()) {
    LogError("Destroy without a running engine: " + object->name());
    return;
  }
  Engine::Current().scenes().QueueDestroy(*object);
}

void Destroy(Component* component) {
  if (!component || !HaveGraph()) return;
  Engine::Current().scenes().QueueDestroy(*component);
}

void DontDestroyOnLoad(Object* root) {
  if (!root || !HaveGraph()) return;
  Engine::Current().scenes().KeepAcrossLoads(*root);
}

}  // namespace eng
