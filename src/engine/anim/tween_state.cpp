/*
 * Plays one timeline: Step turns frame time into elapsed time, Evaluate turns that into a loop and
 * a local time, and Apply writes the values and fires the callbacks. Nested timelines are not
 * stepped but evaluated by their parent at a time it computes. Callbacks can kill the timeline at
 * any point, so alive is checked again after they may have run. Kill, Complete, Restart and Goto
 * work on the same elapsed, lastLoop and delayLeft as Step does.
 */
#include <algorithm>
#include <cmath>

#include "engine/anim/tween_runner.h"
#include "engine/core/math.h"

namespace eng {

void TweenState::AddItem(Item item) {
  // Remembers whether a target was given at all, because an empty reference later could mean
  // either no target or a destroyed one.
  item.hasTarget = item.motion.target.get() != nullptr;
  if (item.child) item.child->nested = true;
  items.push_back(std::move(item));
}

bool TweenState::Begin(Item& item) {
  // The start value is read once; later loops and a restart reuse it, since Rewind leaves begun
  // set.
  if (item.begun) return true;
  if (item.hasTarget && !item.motion.target) return false;
  item.begun = true;
  if (item.motion.begin) item.set = item.motion.begin();
  return true;
}

void TweenState::Apply(float tau, bool backward, float offset, long loop) {
  auto progress = [&](const Item& it) {
    // Avoids dividing by zero: a motion without duration jumps from 0 to 1 at its start time.
    if (it.duration <= 0) return tau >= it.at ? 1.f : 0.f;
    return Clamp01((tau - it.at) / it.duration);
  };
  if (!backward) {
    // In order, so that a later item on the same property wins.
    for (size_t i = 0; i < items.size() && alive; ++i) {
      Item& it = items[i];
      if (tau < it.at) continue;
      if (it.call) {
        // This runs every frame once tau has passed the item, so the loop number limits the
        // callback to one run per loop.
        if (it.firedLoop != loop) {
          it.firedLoop = loop;
          // Appending can reallocate items, which would destroy the function while it runs; the
          // copy stays valid.
          auto call = it.call;  // it may append to this very timeline
          call();
        }
        continue;
      }
      if (it.child) {
        // For a child at 2 s with a delay of 0.5 s, tau 2.25 gives max(0, 0.25 - 0.5) = 0 and tau
        // 2.75 gives 0.25.
        double t = std::min<double>(tau - it.at, it.child->TotalDuration());
        it.child->Evaluate(std::max(0.0, t - it.child->delay));
        continue;
      }
      if (!Begin(it) || (it.hasTarget && !it.motion.target)) continue;
      // The offset is the loop number for Incremental loops: eased progress 0.5 in loop 2 is
      // passed on as 2.5.
      if (it.set) it.set(eng::Evaluate(it.motion.ease, progress(it)) + offset);
    }
  } else {
    // Backwards the earlier items must win, so walk from the end.
    for (size_t i = items.size(); i-- > 0 && alive;) {
      Item& it = items[i];
      if (it.child) {
        double t = std::clamp<double>(tau - it.at, 0, it.child->TotalDuration());
        it.child->Evaluate(std::max(0.0, t - it.child->delay));
        continue;
      }
      // Going back fires no callbacks and begins nothing; only motions that already have a start
      // value are moved.
      if (it.call || !it.begun || (it.hasTarget && !it.motion.target) || !it.set) continue;
      it.set(eng::Evaluate(it.motion.ease, progress(it)) + offset);
    }
  }
}

void TweenState::Rewind() {
  // Runs from the end so that, of several items on one property, the earliest writes last and its
  // start value stands.
  for (size_t i = items.size(); i-- > 0;) {
    Item& it = items[i];
    it.firedLoop = -1;
    if (it.child) it.child->Rewind();
    if (it.begun && it.set && (!it.hasTarget || it.motion.target))
      it.set(eng::Evaluate(it.motion.ease, 0));
  }
}

void TweenState::Evaluate(double t) {
  float d = Duration();
  // A timeline of no length has no loops to count; this also keeps the divisions by d below from
  // dividing by zero.
  if (d <= 0) {
    Apply(0, false, 0, 0);
    return;
  }
  double total = loops < 0 ? std::numeric_limits<double>::infinity() : double(d) * loops;
  long loop;
  double local;
  // With d = 2 and 3 loops, t = 5 gives loop 2 at 1 s; t = 6 stays in loop 2 at its end instead of
  // opening a fourth loop.
  if (t >= total) {
    loop = loops - 1;
    local = d;
  } else {
    loop = static_cast<long>(std::floor(t / d));
    local = t - double(loop) * d;
  }
  // A long step can pass several loops: with d = 1, going from loop 0 to t = 2.5 closes loops 0
  // and 1, then shows loop 2 at 0.5. At most 1000 are closed per call; the rest are skipped.
  if (loop > lastLoop) {
    // Close each loop passed: its end values, and the callbacks at its very end.
    for (long l = lastLoop; l < loop && l < lastLoop + 1000; ++l) {
      bool back = loopType == LoopType::Yoyo && l % 2 == 1;
      Apply(back ? 0 : d, back, loopType == LoopType::Incremental ? static_cast<float>(l) : 0, l);
      if (!alive) return;
      if (loopType == LoopType::Restart) Rewind();
    }
    lastLoop = loop;
  }
  bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
  // Odd yoyo loops run mirrored: with d = 2, local time 0.5 shows the timeline at 1.5.
  float tau = static_cast<float>(backward ? d - local : local);
  if (sequence && ease != Ease::Linear) tau = eng::Evaluate(ease, tau / d) * d;
  float offset = loopType == LoopType::Incremental ? static_cast<float>(loop) : 0;
  Apply(tau, backward, offset, loop);
}

void TweenState::Finish() {
  // Cleared before the callbacks, so a Kill or Complete called from them returns at once.
  alive = false;
  if (!owner) return;
  if (onComplete) onComplete();
  if (onKill) onKill();
}

bool TweenState::Step(float dt) {
  if (!alive) return false;
  if (!owner) {
    alive = false;  // the owner is gone: nothing of it may run
    return false;
  }
  if (paused) return true;
  if (fresh) {
    fresh = false;
    // The first step shows time 0 whatever the frame's length, so a slow frame before the start
    // skips nothing.
    dt = 0;
    delayLeft = delay;
  }
  if (delayLeft > 0) {
    delayLeft -= dt;
    if (delayLeft > 0) return true;
    // What is left of the step past the delay is played: 0.1 s left and a step of 0.15 s give 0.05
    // s.
    dt = -delayLeft;
    delayLeft = 0;
  }
  elapsed += dt;
  Evaluate(elapsed);
  if (!alive) return false;
  if (!sequence && !items.empty() && items[0].hasTarget && !items[0].motion.target) {
    alive = false;  // its target is gone
    return false;
  }
  if (loops >= 0 && elapsed >= double(Duration()) * loops) {
    Finish();
    return false;
  }
  return true;
}

void TweenState::Kill(bool complete) {
  if (!alive) return;
  if (complete) {
    Complete();
    return;
  }
  alive = false;
  if (owner && onKill) onKill();
}

void TweenState::Complete() {
  if (!alive) return;
  fresh = false;
  delayLeft = 0;
  if (loops >= 0) {
    elapsed = double(Duration()) * loops;
    Evaluate(elapsed);
  } else {
    // Endless: the end of the loop now playing.
    bool backward = loopType == LoopType::Yoyo && lastLoop % 2 == 1;
    float offset = loopType == LoopType::Incremental ? static_cast<float>(lastLoop) : 0;
    Apply(backward ? 0 : Duration(), backward, offset, lastLoop);
  }
  if (alive) Finish();
}

void TweenState::Restart() {
  if (!alive) return;
  Rewind();
  elapsed = 0;
  lastLoop = 0;
  delayLeft = delay;
  fresh = false;
  paused = false;
  // Shows the start values at once, even when a delay is still to be waited out.
  Evaluate(0);
}

void TweenState::Goto(double t, bool andPlay) {
  if (!alive) return;
  fresh = false;
  delayLeft = 0;
  // Going back clears the fired marks, so callbacks up to t run again as the timeline is evaluated
  // from its start.
  if (t < elapsed) {
    Rewind();
    lastLoop = 0;
  }
  elapsed = std::max(0.0, t);
  Evaluate(elapsed);
  paused = !andPlay;
}

bool TweenState::Targets(const Trackable* target) const {
  for (auto& it : items) {
    // One matching item is enough, so KillTarget ends a whole sequence even if its other items
    // move something else.
    if (it.hasTarget && it.motion.target.get() == target) return true;
    if (it.child && it.child->Targets(target)) return true;
  }
  return false;
}

}  // namespace eng
