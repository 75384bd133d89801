/*
 * Holds the engine's timelines and steps them by scaled or real time. New ones wait in added_
 * until the next Advance moves them to list_, while kills and queries look at both lists. Ended
 * timelines, and those taken over by a parent sequence, are skipped everywhere and dropped from
 * the list after the steps.
 */
#include "engine/anim/tween_runner.h"

#include <algorithm>

namespace eng {

std::shared_ptr<TweenState> TweenRunner::Add(std::shared_ptr<TweenState> state) {
  added_.push_back(state);
  return state;
}

template <class F>
void TweenRunner::ForEachAlive(F&& f) {
  // Copies: a callback run by f may start or kill other tweens.
  auto all = list_;
  all.insert(all.end(), added_.begin(), added_.end());
  for (auto& s : all)
    if (s->alive && !s->nested) f(*s);
}

void TweenRunner::Advance(float scaledDelta, float realDelta) {
  list_.insert(list_.end(), added_.begin(), added_.end());
  added_.clear();
  size_t n = list_.size();
  for (size_t i = 0; i < n; ++i) {
    auto s = list_[i];  // a step may add tweens and grow list_
    if (s->nested || !s->alive) continue;
    // Paused timelines are stepped too; Step returns early for them but still notices that the
    // owner is gone.
    s->Step(s->realTime ? realDelta : scaledDelta);
  }
  // Dropping a nested timeline is no loss, since its parent's item holds it by shared pointer and
  // evaluates it.
  std::erase_if(list_, [](auto& s) { return !s->alive || s->nested; });
}

int TweenRunner::Kill(const std::string& id, bool complete) {
  int n = 0;
  ForEachAlive([&](TweenState& s) {
    // The id is compared at the moment of the visit, after the callbacks of earlier kills have
    // run.
    if (s.id != id) return;
    s.Kill(complete);
    ++n;
  });
  return n;
}

int TweenRunner::KillTarget(const Trackable* target, bool complete) {
  int n = 0;
  ForEachAlive([&](TweenState& s) {
    if (!s.Targets(target)) return;
    s.Kill(complete);
    ++n;
  });
  return n;
}

void TweenRunner::KillAll(bool complete) {
  ForEachAlive([&](TweenState& s) { s.Kill(complete); });
}

bool TweenRunner::IsTweening(const std::string& id) const {
  auto match = [&](auto& s) { return s->alive && s->owner && !s->nested && s->id == id; };
  return std::any_of(list_.begin(), list_.end(), match) ||
         std::any_of(added_.begin(), added_.end(), match);
}

int TweenRunner::Count() const {
  auto live = [](auto& s) { return s->alive && !s->nested; };
  return static_cast<int>(std::count_if(list_.begin(), list_.end(), live) +
                          std::count_if(added_.begin(), added_.end(), live));
}

}  // namespace eng
