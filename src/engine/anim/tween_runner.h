// The running side of tweens: a timeline of items (tweens, callbacks, nested sequences) with its
// delay, loops and callbacks, and the engine's list of them. A single tween is a timeline of one.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween.h"

namespace eng {

class TweenState {
 public:
  struct Item {
    float at = 0;
    float duration = 0;
    TweenSpec motion;
    bool hasTarget = false;
    bool begun = false;
    std::function<void(float)> set;
    std::function<void()> call;
    std::shared_ptr<TweenState> child;
    long firedLoop = -1;
  };

  Ref<Trackable> owner;
  bool sequence = false;
  std::vector<Item> items;
  float end = 0;                       // length of one loop; Append adds here
  float lastStart = 0;                 // where the last appended item starts; Join starts there too
  eng::Ease ease = eng::Ease::Linear;  // over the whole timeline of a sequence
  float delay = 0;
  float delayLeft = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  std::string id;
  bool realTime = false;
  bool paused = false;
  bool alive = true;
  bool nested = false;  // played by a parent sequence, not by the runner
  bool fresh = true;
  double elapsed = 0;  // time past the delay
  long lastLoop = 0;
  std::function<void()> onComplete;
  std::function<void()> onKill;

  float Duration() const { return end; }
  // Delay included; infinite loops count as one.
  float TotalDuration() const { return delay + end * static_cast<float>(loops < 0 ? 1 : loops); }
  // Advances by `dt`; false once the tween has ended.
  bool Step(float dt);
  // Shows the timeline at `t` seconds past the delay.
  void Evaluate(double t);
  void Rewind();
  void Kill(bool complete);
  void Complete();
  void Restart();
  void Goto(double t, bool andPlay);
  bool Targets(const Trackable* target) const;
  void AddItem(Item item);

 private:
  void Apply(float tau, bool backward, float offset, long loop);
  bool Begin(Item& item);
  void Finish();
};

class TweenRunner {
 public:
  std::shared_ptr<TweenState> Add(std::shared_ptr<TweenState> state);
  void Advance(float scaledDelta, float realDelta);
  int Kill(const std::string& id, bool complete);
  int KillTarget(const Trackable* target, bool complete);
  void KillAll(bool complete);
  bool IsTweening(const std::string& id) const;
  int Count() const;

 private:
  template <class F>
  void ForEachAlive(F&& f);
  std::vector<std::shared_ptr<TweenState>> list_;
  std::vector<std::shared_ptr<TweenState>> added_;
};

}  // namespace eng
