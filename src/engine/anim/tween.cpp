/*
 * Turns chains of handle calls into items on a TweenState timeline. A new state goes to the
 * engine's runner at once, and the chained calls then edit that same state through the shared
 * pointer before its first step. The building methods share two marks: end, where Append, Wait and
 * Then continue, and lastStart, where Join places its item. On an empty handle setters and
 * builders do nothing and queries return false or 0. Playback itself is left to TweenState, and
 * the calls by id or target to the runner.
 */
#include "engine/anim/tween.h"

#include <algorithm>

#include "engine/anim/tween_runner.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace eng {

namespace {
TweenRunner& Runner() {
  return Engine::Current().tweens();
}

std::shared_ptr<TweenState> NewState(Trackable* owner, bool sequence) {
  auto s = std::make_shared<TweenState>();
  s->owner = Ref<Trackable>(owner);
  s->sequence = sequence;
  return Runner().Add(s);
}
}  // namespace

TweenHandle Tween(Trackable* owner, TweenSpec motion) {
  auto s = NewState(owner, false);
  TweenState::Item it;
  // A negative duration counts as 0, which keeps the length of the timeline from shrinking.
  it.duration = std::max(0.f, motion.duration);
  s->end = it.duration;
  it.motion = std::move(motion);
  s->AddItem(std::move(it));
  return TweenHandle(s);
}

TweenHandle Sequence(Trackable* owner) {
  return TweenHandle(NewState(owner, true));
}

// A sequence with one callback and no motion. Its length equals the delay, so with Loops(3) and a
// delay of 2 s the callback runs at 2, 4 and 6 s.
TweenHandle DelayedCall(Trackable* owner, Seconds delay, std::function<void()> f) {
  auto s = NewState(owner, true);
  TweenState::Item it;
  it.at = std::max(0.f, delay.count());
  it.call = std::move(f);
  s->end = it.at;
  s->AddItem(std::move(it));
  return TweenHandle(s);
}

TweenSpec To(Trackable* target, std::function<float()> get, std::function<void(float)> set,
             float endValue, Seconds duration) {
  TweenSpec motion;
  motion.target = Ref<Trackable>(target);
  motion.duration = duration.count();
  // The getter runs when the motion begins, not here, so a motion late in a sequence starts from
  // the value left by the earlier ones.
  motion.begin = [get = std::move(get), set = std::move(set), endValue] {
    float start = get();
    return std::function<void(float)>(
        [set, start, endValue](float p) { set(Lerp(start, endValue, p)); });
  };
  return motion;
}

// On a sequence this bends the time of the whole timeline and leaves each item's own ease as it
// is; on a single tween it replaces the ease of its motion.
TweenHandle& TweenHandle::Ease(eng::Ease e) {
  if (!state_) return *this;
  if (state_->sequence)
    state_->ease = e;
  else if (!state_->items.empty())
    state_->items[0].motion.ease = e;
  return *this;
}

TweenHandle& TweenHandle::Delay(Seconds s) {
  // Also sets the remaining delay, so a tween that is already playing pauses for this long and
  // then goes on from where it was.
  if (state_) state_->delay = state_->delayLeft = std::max(0.f, s.count());
  return *this;
}

TweenHandle& TweenHandle::Loops(int count, LoopType type) {
  if (state_) {
    // Any negative count becomes -1, endless; 0 becomes 1, so a timeline plays at least once.
    state_->loops = count < 0 ? -1 : std::max(1, count);
    state_->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::Id(std::string id) {
  if (state_) state_->id = std::move(id);
  return *this;
}

TweenHandle& TweenHandle::RealTime(bool ignoreTimeScale) {
  if (state_) state_->realTime = ignoreTimeScale;
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> f) {
  if (state_) state_->onComplete = std::move(f);
  return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> f) {
  if (state_) state_->onKill = std::move(f);
  return *this;
}

// Starts the motion at the current end and moves the end past it. Appending 0.25 s to an empty
// sequence gives at 0 and end 0.25; after Wait(2s) the end is 2.25, and a Then lands there.
TweenHandle& TweenHandle::Append(TweenSpec motion) {
  if (!state_) return *this;
  TweenState::Item it;
  it.at = state_->end;
  it.duration = std::max(0.f, motion.duration);
  it.motion = std::move(motion);
  state_->lastStart = it.at;
  state_->end = it.at + it.duration;
  state_->AddItem(std::move(it));
  return *this;
}

TweenHandle& TweenHandle::Append(const TweenHandle& sequence) {
  // A timeline must not contain itself: evaluating it would never return, and its shared pointer
  // would keep it alive.
  if (!state_ || !sequence.state_ || sequence.state_ == state_) return *this;
  TweenState::Item it;
  it.at = state_->end;
  it.child = sequence.state_;
  // The child's delay and loops are measured now; changing them later does not move what is
  // appended after it.
  it.duration = it.child->TotalDuration();
  state_->lastStart = it.at;
  state_->end = it.at + it.duration;
  state_->AddItem(std::move(it));
  return *this;
}

// Leaves lastStart alone, so several joins in a row all start with the same appended item. The end
// grows only if this motion outlasts it.
TweenHandle& TweenHandle::Join(TweenSpec motion) {
  if (!state_) return *this;
  TweenState::Item it;
  it.at = state_->lastStart;
  it.duration = std::max(0.f, motion.duration);
  it.motion = std::move(motion);
  state_->end = std::max(state_->end, it.at + it.duration);
  state_->AddItem(std::move(it));
  return *this;
}

// Places the motion at an absolute time without touching lastStart, so a following Join still goes
// by the last appended item.
TweenHandle& TweenHandle::Insert(Seconds at, TweenSpec motion) {
  if (!state_) return *this;
  TweenState::Item it;
  it.at = std::max(0.f, at.count());
  it.duration = std::max(0.f, motion.duration);
  it.motion = std::move(motion);
  state_->end = std::max(state_->end, it.at + it.duration);
  state_->AddItem(std::move(it));
  return *this;
}

TweenHandle& TweenHandle::Wait(Seconds s) {
  // Only the end moves: a Join after the wait still starts with the item before it, and a trailing
  // wait lengthens the loop.
  if (state_) state_->end += std::max(0.f, s.count());
  return *this;
}

TweenHandle& TweenHandle::Then(std::function<void()> f) {
  if (!state_) return *this;
  TweenState::Item it;
  it.at = state_->end;
  it.call = std::move(f);
  state_->AddItem(std::move(it));
  return *this;
}

TweenHandle& TweenHandle::Prepend(TweenSpec motion) {
  if (!state_) return *this;
  float d = std::max(0.f, motion.duration);
  // Everything already on the timeline shifts by d to make room, and both marks shift with it.
  for (auto& it : state_->items) it.at += d;
  state_->end += d;
  state_->lastStart += d;
  TweenState::Item it;
  it.duration = d;
  it.motion = std::move(motion);
  state_->AddItem(std::move(it));
  // Moves the new item from the back to the front. Playback walks the items in order and lets the
  // later one win on a shared property, so the vector must follow the timeline here.
  std::rotate(state_->items.rbegin(), state_->items.rbegin() + 1, state_->items.rend());
  return *this;
}

bool TweenHandle::Alive() const {
  // Checks the owner too, because the alive flag of an orphaned tween is cleared only at its next
  // step.
  return state_ && state_->alive && state_->owner;
}
bool TweenHandle::Playing() const {
  return Alive() && !state_->paused;
}
float TweenHandle::Elapsed() const {
  return state_ ? static_cast<float>(state_->elapsed) : 0;
}
float TweenHandle::Duration() const {
  return state_ ? state_->Duration() : 0;
}
void TweenHandle::Kill(bool complete) {
  if (state_) state_->Kill(complete);
}
void TweenHandle::Complete() {
  if (state_) state_->Complete();
}
void TweenHandle::Restart() {
  if (state_) state_->Restart();
}
void TweenHandle::Goto(Seconds at, bool andPlay) {
  if (state_) state_->Goto(at.count(), andPlay);
}
void TweenHandle::Pause() {
  if (state_) state_->paused = true;
}
void TweenHandle::Play() {
  if (state_) state_->paused = false;
}

int Tweens::Kill(const std::string& id, bool complete) {
  return Runner().Kill(id, complete);
}
int Tweens::KillTarget(Trackable* target, bool complete) {
  return Runner().KillTarget(target, complete);
}
void Tweens::KillAll(bool complete) {
  Runner().KillAll(complete);
}
void Tweens::CompleteAll() {
  Runner().KillAll(true);
}
bool Tweens::IsTweening(const std::string& id) {
  return Runner().IsTweening(id);
}

}  // namespace eng
