/*
 * Owns the active and the persistent scene and drives component hooks from them. A component
 * enters live_ just before its Awake and stays there, enabled or not, until FlushDestroyed takes
 * it out; the frame phases walk live_ by index and pick components by their flags. Hooks may add,
 * move or destroy objects while a walk is under way, so destruction is queued, removed entries
 * become null, and live_ is closed up only at the end of a flush.
 */
#include "engine/scene/scene_graph.h"

#include <algorithm>

#include "engine/anim/routine_runner.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"

namespace eng {

namespace {
template <class F>
void ForSubtree(Object& o, F&& f) {
  f(o);
  for (int i = 0; i < o.childCount(); ++i) ForSubtree(*o.child(i), f);
}
void RebuildRoots(std::vector<std::unique_ptr<Object>>& roots, std::vector<Object*>& view) {
  view.clear();
  for (auto& r : roots) view.push_back(r.get());
}
}  // namespace

SceneGraph::SceneGraph()
    : active_(std::make_unique<Scene>("")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneGraph::~SceneGraph() = default;

Object* SceneGraph::AddRoot(std::unique_ptr<Object> root, Scene& scene, bool activate) {
  Object* raw = root.get();
  raw->parent_ = nullptr;
  raw->scene_ = &scene;
  scene.roots_.push_back(std::move(root));
  RebuildRoots(scene.roots_, scene.rootView_);
  MarkChanged();
  // Runs after the root is linked and listed, because Awake may already look it up through the
  // scene.
  if (activate && raw->activeSelf()) Activate(*raw);
  return raw;
}

// Unlinks the object from its parent or scene and passes ownership to the caller; dropping the
// result deletes the subtree. Null means that no owner held it. No lifecycle hooks run here.
std::unique_ptr<Object> SceneGraph::Detach(Object& o) {
  std::unique_ptr<Object> self;
  auto take = [&](std::vector<std::unique_ptr<Object>>& v) {
    auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == &o; });
    if (it == v.end()) return;
    self = std::move(*it);
    v.erase(it);
  };
  if (o.parent_) {
    take(o.parent_->children_);
    o.parent_->RebuildChildView();
    o.parent_ = nullptr;
  } else if (o.scene_) {
    take(o.scene_->roots_);
    RebuildRoots(o.scene_->roots_, o.scene_->rootView_);
    o.scene_ = nullptr;
  }
  MarkChanged();
  return self;
}

void SceneGraph::Reparent(Object& o, Object* parent) {
  // Both states are worked out before the move, so hooks run only on a change. An active object
  // moved from an inactive parent to the roots has wasRunning false and willRun true and is
  // activated; between two running parents nothing is called.
  bool wasRunning = o.live() && o.activeInHierarchy();
  bool willRun =
      parent ? parent->live() && parent->activeInHierarchy() && o.activeSelf() : o.activeSelf();
  // OnDisable runs while the old parent is still linked, whereas Activate has to wait for the new
  // link, since it checks activeInHierarchy.
  if (wasRunning && !willRun) Deactivate(o);
  auto self = Detach(o);
  if (!self) {
    LogError("SetParent: " + o.name() + " has no owner to move it from");
    return;
  }
  if (parent) {
    o.parent_ = parent;
    parent->children_.push_back(std::move(self));
    parent->RebuildChildView();
  } else {
    o.scene_ = active_.get();
    active_->roots_.push_back(std::move(self));
    RebuildRoots(active_->roots_, active_->rootView_);
  }
  MarkChanged();
  if (willRun && !wasRunning) Activate(o);
}

void SceneGraph::KeepAcrossLoads(Object& root) {
  if (root.parent_) {
    LogWarning("DontDestroyOnLoad keeps root objects only: " + root.name());
    return;
  }
  // An object without a scene has no root list to be taken from, and one already kept needs no
  // move.
  if (root.scene_ == persistent_.get() || !root.scene_) return;
  auto self = Detach(root);
  root.scene_ = persistent_.get();
  persistent_->roots_.push_back(std::move(self));
  RebuildRoots(persistent_->roots_, persistent_->rootView_);
}

void SceneGraph::Register(Component& c) {
  c.slot_ = static_cast<int>(live_.size());
  live_.push_back(&c);
}

void SceneGraph::Unregister(Component& c) {
  if (c.slot_ >= 0 && c.slot_ < static_cast<int>(live_.size()) && live_[c.slot_] == &c) {
    // The entry is nulled, not erased: erasing would shift later components under a running loop,
    // which would then skip one.
    live_[c.slot_] = nullptr;
    holes_ = true;
  }
  c.slot_ = -1;
}

void SceneGraph::Compact() {
  if (!holes_) return;
  std::erase(live_, nullptr);
  // Slots are indices into live_, so they are renumbered after the erase. With entries A, null, B,
  // the slot of B goes from 2 to 1.
  for (size_t i = 0; i < live_.size(); ++i) live_[i]->slot_ = static_cast<int>(i);
  holes_ = false;
}

int SceneGraph::liveComponentCount() const {
  return static_cast<int>(std::count_if(live_.begin(), live_.end(), [](auto* c) { return c; }));
}

void SceneGraph::ActivateComponent(Component& c) {
  Object& o = *c.object_;
  if (o.destroyPending_) return;
  if (!c.awoken_) {
    // Set before the call, so that an Awake that leads back here does not run twice. Awake does
    // not depend on enabled_; only OnEnable does.
    c.awoken_ = true;
    Register(c);
    c.Awake();
  }
  // Checked anew after Awake, which may have disabled the component or deactivated or destroyed
  // its object.
  if (c.enabled_ && !c.enabledCalled_ && o.activeInHierarchy() && !o.destroyPending_) {
    c.enabledCalled_ = true;
    c.OnEnable();
  }
}

void SceneGraph::DeactivateComponent(Component& c) {
  if (!c.enabledCalled_) return;
  // Cleared first, so a nested deactivation from OnDisable does not call it again.
  c.enabledCalled_ = false;
  c.OnDisable();
}

void SceneGraph::Activate(Object& o) {
  if (!o.activeInHierarchy() || o.destroyPending_) return;
  Ref<Object> keep(&o);
  // Components added by an Awake below are woken by AddComponent itself.
  for (size_t i = 0; i < o.components_.size() && keep && o.activeInHierarchy(); ++i)
    ActivateComponent(*o.components_[i]);
  // The count and the active state are read again on each step, as a child's Awake may add
  // children or switch this object off.
  for (int i = 0; i < o.childCount() && o.activeInHierarchy(); ++i) {
    Object* ch = o.child(i);
    if (ch->activeSelf()) Activate(*ch);
  }
  MarkChanged();
}

void SceneGraph::Deactivate(Object& o) {
  auto& routines = Engine::Current().routines();
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    // Routines stop even for a component whose OnEnable never ran.
    routines.StopAll(&c);
    DeactivateComponent(c);
  }
  for (int i = 0; i < o.childCount(); ++i) {
    Object* ch = o.child(i);
    if (ch->activeSelf()) Deactivate(*ch);
  }
  MarkChanged();
}

void SceneGraph::QueueDestroy(Object& o) {
  if (o.destroyPending_) return;
  bool running = o.live() && o.activeInHierarchy();
  if (running) Deactivate(o);
  auto& routines = Engine::Current().routines();
  // Marks the subtree after OnDisable has run, so children added by those hooks are included. It
  // also stops routines in inactive children, which Deactivate passes over.
  ForSubtree(o, [&](Object& x) {
    x.destroyPending_ = true;
    for (auto& c : x.components_) routines.StopAll(c.get());
  });
  // One entry covers the subtree, since the flush walks down from it.
  doomedObjects_.emplace_back(&o);
  MarkChanged();
}

void SceneGraph::QueueDestroy(Component& c) {
  for (auto& d : doomedComponents_)
    if (d.get() == &c) return;
  Engine::Current().routines().StopAll(&c);
  DeactivateComponent(c);
  doomedComponents_.emplace_back(&c);
}

void SceneGraph::FlushDestroyed() {
  // An OnDestroy may queue more destruction. That lands in the emptied member lists and is handled
  // by another round.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    auto objects = std::move(doomedObjects_);
    auto components = std::move(doomedComponents_);
    doomedObjects_.clear();
    doomedComponents_.clear();
    auto finish = [&](Component& c) {
      Unregister(c);
      if (!c.awoken_) return;
      c.awoken_ = false;  // OnDestroy runs once even when a parent and its child are both doomed
      c.OnDestroy();
    };
    // All OnDestroy calls of a round come before anything in it is deleted, so these hooks can
    // still reach the other doomed objects.
    for (auto& c : components)
      if (c) finish(*c);
    for (auto& o : objects)
      if (o)
        ForSubtree(*o, [&](Object& x) {
          for (size_t i = 0; i < x.components_.size(); ++i) finish(*x.components_[i]);
        });
    for (auto& c : components) {
      if (!c) continue;
      auto& v = c->object_->components_;
      std::erase_if(v, [&](auto& p) { return p.get() == c.get(); });
    }
    // Deleting a parent deletes its children too; the Ref of a child that was also queued is then
    // null and skipped.
    for (auto& o : objects)
      if (o) Detach(*o).reset();
  }
  Compact();
}

void SceneGraph::RunFixedUpdate() {
  for (size_t i = 0; i < live_.size(); ++i) {
    Component* c = live_[i];
    if (c && c->started_ && c->enabledCalled_) c->FixedUpdate();
  }
}

void SceneGraph::RunStart() {
  // The count is fixed up front: if there are 3 entries and a Start wakes a fourth component, that
  // one waits for the next call.
  size_t n = live_.size();
  for (size_t i = 0; i < n && i < live_.size(); ++i) {
    Component* c = live_[i];
    if (c && !c->started_ && c->enabledCalled_) {
      c->started_ = true;
      c->Start();
    }
  }
}

void SceneGraph::RunUpdate() {
  // Components woken during this loop may be reached by it, but are skipped until RunStart has set
  // started_.
  for (size_t i = 0; i < live_.size(); ++i) {
    Component* c = live_[i];
    if (c && c->started_ && c->enabledCalled_) c->Update();
  }
}

void SceneGraph::RunLateUpdate() {
  for (size_t i = 0; i < live_.size(); ++i) {
    Component* c = live_[i];
    if (c && c->started_ && c->enabledCalled_) c->LateUpdate();
  }
}

// Unlike the frame phases, this also reaches components that are disabled or not yet started, as
// long as they are awake.
void SceneGraph::Broadcast(const std::function<void(Component&)>& call) {
  for (size_t i = 0; i < live_.size(); ++i)
    if (Component* c = live_[i]; c && c->awoken_ && !c->object_->destroyPending_) call(*c);
}

void SceneGraph::RequestLoad(const std::string& name, std::shared_ptr<AsyncLoad> op) {
  loads_.push_back({name, std::move(op)});
}

void SceneGraph::RunSceneLoads() {
  for (size_t i = 0; i < loads_.size();) {
    Load& l = loads_[i];
    if (!l.op) {
      // The name is copied because the erase destroys the entry, and hooks run by LoadNow may
      // append to loads_. The index stays, as the next entry has moved into its place.
      std::string name = l.name;
      loads_.erase(loads_.begin() + static_cast<long>(i));
      LoadNow(name);
      continue;
    }
    if (!l.prepared) {
      l.prepared = true;
      std::string error;
      if (!Templates::PrepareScene(l.name, &error)) {
        Complain(error);
        l.op->done_ = true;
        loads_.erase(loads_.begin() + static_cast<long>(i));
        continue;
      }
      // Activation is looked at on a later call at the earliest, so a caller can see 0.9 first.
      l.op->progress_ = 0.9f;
      ++i;
      continue;
    }
    if (l.op->allowSceneActivation) {
      auto op = l.op;
      std::string name = l.name;
      loads_.erase(loads_.begin() + static_cast<long>(i));
      LoadNow(name);
      op->progress_ = 1;
      op->done_ = true;
      continue;
    }
    ++i;
  }
}

bool SceneGraph::LoadNow(const std::string& name) {
  std::string error;
  // Prepared before anything is destroyed: on failure the current scene stays as it was.
  if (!Templates::PrepareScene(name, &error)) {
    Complain(error);
    return false;
  }
  ClearScene(*active_);
  auto old = std::move(active_);
  active_ = std::make_unique<Scene>(name);
  // What an OnDestroy made while the old scene went has nowhere else to live.
  while (!old->roots_.empty()) {
    auto root = std::move(old->roots_.front());
    old->roots_.erase(old->roots_.begin());
    root->scene_ = active_.get();
    active_->roots_.push_back(std::move(root));
  }
  RebuildRoots(active_->roots_, active_->rootView_);
  old.reset();
  Templates::InstantiateScene(name, *active_);
  return true;
}

void SceneGraph::ClearScene(Scene& scene) {
  // An OnDestroy may make new roots; a few rounds catch those too.
  for (int round = 0; round < 8 && !scene.roots_.empty(); ++round) {
    // A copy, because OnDisable hooks run by QueueDestroy may change the root list.
    std::vector<Object*> roots(scene.rootView_.begin(), scene.rootView_.end());
    for (Object* r : roots) QueueDestroy(*r);
    FlushDestroyed();
  }
}

void SceneGraph::TearDown() {
  // Pending loads are dropped first. The active scene goes before the persistent one, so its hooks
  // still find the kept roots.
  loads_.clear();
  ClearScene(*active_);
  ClearScene(*persistent_);
}

}  // namespace eng
