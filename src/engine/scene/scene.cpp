/*
 * Searches a scene's roots by tag or path, and forwards the static SceneManager calls to the
 * current engine's SceneGraph. Load calls here only queue a request; the graph carries it out
 * later.
 */
#include "engine/scene/scene.h"

#include "engine/core/engine.h"
#include "engine/scene/scene_graph.h"

namespace eng {

namespace {
// With `all` null the first match ends the search. Otherwise matches are collected and null is
// returned throughout, which keeps the walk going. An inactive or destroyed object hides its whole
// subtree.
Object* FindTagged(Object& o, std::string_view tag, std::vector<Object*>* all) {
  if (!o.activeSelf() || o.destroyed()) return nullptr;
  if (o.tag() == tag) {
    if (!all) return &o;
    all->push_back(&o);
  }
  for (Object* c : o.children())
    if (Object* f = FindTagged(*c, tag, all)) return f;
  return nullptr;
}
}  // namespace

std::span<Object* const> Scene::roots() const {
  return rootView_;
}

Object* Scene::FindWithTag(std::string_view tag) const {
  for (Object* r : rootView_)
    if (Object* f = FindTagged(*r, tag, nullptr)) return f;
  return nullptr;
}

std::vector<Object*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  for (Object* r : rootView_) FindTagged(*r, tag, &out);
  return out;
}

Object* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Object* r : rootView_)
    if (r->name() == head) {
      if (slash == std::string_view::npos) return r;
      // Roots may share a name: for "Root/Child", a "Root" without that child is passed over and
      // the next "Root" is tried.
      if (Object* f = r->Find(path.substr(slash + 1))) return f;
    }
  return nullptr;
}

Scene& SceneManager::Active() {
  return Engine::Current().scenes().active();
}

void SceneManager::LoadScene(const std::string& name) {
  Engine::Current().scenes().RequestLoad(name, nullptr);
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncLoad>();
  Engine::Current().scenes().RequestLoad(name, op);
  return op;
}

Object* SceneManager::FindWithTag(std::string_view tag) {
  auto& graph = Engine::Current().scenes();
  if (Object* o = graph.active().FindWithTag(tag)) return o;
  return graph.persistent().FindWithTag(tag);
}

}  // namespace eng
