// The engine's scenes and the component lifecycle: who is awake, who still needs Start, what is
// destroyed at the end of the frame and which scene loads next.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace eng {

class SceneGraph {
 public:
  SceneGraph();
  ~SceneGraph();
  SceneGraph(const SceneGraph&) = delete;
  SceneGraph& operator=(const SceneGraph&) = delete;

  Scene& active() { return *active_; }
  // The roots kept across loads.
  Scene& persistent() { return *persistent_; }

  // Takes a new root into `scene` and, unless told not to, wakes it if it is active.
  Object* AddRoot(std::unique_ptr<Object> root, Scene& scene, bool activate = true);
  // Moves an object (with its subtree) under `parent` or to the roots of the active scene.
  void Reparent(Object& object, Object* parent);
  void KeepAcrossLoads(Object& root);

  // Lifecycle, as objects change state.
  void Activate(Object& object);    // Awake/OnEnable where they are due, subtree included
  void Deactivate(Object& object);  // OnDisable, routines stopped, subtree included
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c);
  void QueueDestroy(Object& object);
  void QueueDestroy(Component& component);

  // Frame phases.
  void RunFixedUpdate();
  void RunStart();
  void RunUpdate();
  void RunLateUpdate();
  void FlushDestroyed();
  void RunSceneLoads();
  void Broadcast(const std::function<void(Component&)>& call);

  void RequestLoad(const std::string& name, std::shared_ptr<AsyncLoad> op);
  // Destroys every scene at once, with OnDisable and OnDestroy (engine shutdown).
  void TearDown();

  // Grows whenever the hierarchy, an active flag or a transform changes; layout and drawing
  // compare it with what they saw last.
  uint64_t version() const { return version_; }
  void MarkChanged() { ++version_; }
  // Grows when a transform only moved, turned or scaled: what is drawn moves, but no size, no
  // layout and no hierarchy changed.
  uint64_t moves() const { return moves_; }
  void MarkMoved() { ++moves_; }

  int liveComponentCount() const;

 private:
  void Register(Component& c);
  void Unregister(Component& c);
  void Compact();
  std::unique_ptr<Object> Detach(Object& object);
  bool LoadNow(const std::string& name);
  void ClearScene(Scene& scene);

  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::vector<Component*> live_;
  bool holes_ = false;
  std::vector<Ref<Object>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  struct Load {
    std::string name;
    std::shared_ptr<AsyncLoad> op;  // null for a plain load
    bool prepared = false;
  };
  std::vector<Load> loads_;
  uint64_t version_ = 0;
  uint64_t moves_ = 0;
};

}  // namespace eng
