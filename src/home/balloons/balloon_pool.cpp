/*
 * Idle balloons form a stack, so the one returned last is the first to be rented again.
 */
#include "home/balloons/balloon_pool.h"

#include "engine/scene/templates.h"
#include "home/balloons/balloon.h"

Balloon* BalloonPool::Rent() {
  while (!_idle.empty()) {
    eng::Ref<Balloon> b = _idle.back();
    _idle.pop_back();
    // An entry destroyed while it lay idle is dropped, and the search goes on.
    if (!b || b->object().destroyed()) continue;
    b->object().SetAsLastSibling();
    b->object().SetActive(true);
    return b.get();
  }
  if (!_parent) return nullptr;
  return eng::Templates::Instantiate<Balloon>(_templateName, _parent.get());
}

void BalloonPool::Return(Balloon* balloon) {
  if (!balloon || balloon->object().destroyed()) return;
  balloon->object().SetActive(false);
  // A second return must not list a balloon twice, or two renters would share it.
  for (auto& b : _idle)
    if (b.get() == balloon) return;
  _idle.emplace_back(balloon);
}

void BalloonPool::Clear() {
  for (auto& b : _idle)
    if (b) eng::Destroy(&b->object());
  _idle.clear();
}
