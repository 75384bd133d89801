// Tweens, sequences and delayed calls. Every one has an owner and ends with it; a tween also ends
// with its target. A tween takes its start value when it begins (also inside a sequence), and a
// duration of 0 or less ends at the target at once. The default ease is OutQuad.
//
//   Tween(this, _group->FadeTo(1, 0.25s)).Ease(Ease::OutSine).OnComplete([this] { Close(); });
//   Sequence(this)
//       .Append(_group->FadeTo(1, 0.25s))
//       .Join(_panel->transform().MoveLocalY(100, 0.25s).Ease(Ease::OutSine))
//       .Wait(2s)
//       .Then([this] { Close(); });
//   DelayedCall(this, 1.5s, [this] { Next(); }).Id("HighLow");
//   Tweens::Kill("HighLow", /*complete=*/false);
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace eng {

using Seconds = std::chrono::duration<float>;

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash
};
float Evaluate(Ease ease, float t);
enum class LoopType { Restart, Yoyo, Incremental };

// What to animate, made by the targets' own functions (FadeTo, MoveLocalY, ScaleTo, ColorTo...).
// Inert until it is played by Tween(owner, motion) or added to a sequence.
struct TweenSpec {
  Ref<Trackable> target;
  float duration = 0;
  // Called once when the tween begins; returns the setter for progress 0..1 (already eased).
  std::function<std::function<void(float)>()> begin;
  eng::Ease ease = eng::Ease::OutQuad;
  bool easeSet = false;
  TweenSpec&& Ease(eng::Ease e) && {
    ease = e;
    easeSet = true;
    return std::move(*this);
  }
};

class TweenState;  // the running animation, owned by the engine's tween runner

// A handle to a running tween or sequence; setters return the handle for chaining. Reads as dead
// once the tween has ended or was killed.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<TweenState> s) : state_(std::move(s)) {}
  TweenHandle& Ease(eng::Ease e);
  TweenHandle& Delay(Seconds s);
  TweenHandle& Loops(int count, LoopType type = LoopType::Restart);  // -1 loops for ever
  TweenHandle& Id(std::string id);
  TweenHandle& RealTime(bool ignoreTimeScale = true);
  TweenHandle& OnComplete(std::function<void()> f);
  TweenHandle& OnKill(std::function<void()> f);
  // Sequences
  TweenHandle& Append(TweenSpec motion);
  TweenHandle& Append(const TweenHandle& sequence);
  TweenHandle& Join(TweenSpec motion);
  TweenHandle& Insert(Seconds at, TweenSpec motion);
  TweenHandle& Wait(Seconds s);                // appends an interval
  TweenHandle& Then(std::function<void()> f);  // appends a callback
  TweenHandle& Prepend(TweenSpec motion);

  bool Alive() const;
  bool Playing() const;
  float Elapsed() const;
  float Duration() const;  // one loop
  void Kill(bool complete = false);
  void Complete();
  void Restart();
  void Goto(Seconds at, bool andPlay = false);
  void Pause();
  void Play();

 private:
  std::shared_ptr<TweenState> state_;
};

// Starts a tween now, owned by `owner` (a component or object).
TweenHandle Tween(Trackable* owner, TweenSpec motion);
// Starts an empty sequence owned by `owner`; what is appended before the next frame plays.
TweenHandle Sequence(Trackable* owner);
TweenHandle DelayedCall(Trackable* owner, Seconds delay, std::function<void()> f);
// Every tween needs an owner.
TweenHandle Tween(std::nullptr_t, TweenSpec) = delete;
TweenHandle Sequence(std::nullptr_t) = delete;
TweenHandle DelayedCall(std::nullptr_t, Seconds, std::function<void()>) = delete;
// A tween of a plain value through a setter (for fields that no target function covers).
TweenSpec To(Trackable* target, std::function<float()> get, std::function<void(float)> set,
             float endValue, Seconds duration);

struct Tweens {
  static int Kill(const std::string& id, bool complete = false);
  static int KillTarget(Trackable* target, bool complete = false);
  static void KillAll(bool complete = false);
  static void CompleteAll();
  static bool IsTweening(const std::string& id);
};

}  // namespace eng
