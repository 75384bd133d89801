/*
 * Plays one named state at a time by keeping a clock and posing objects from it. Play finds the
 * state, rewinds the clock and applies it at once; Update scales the frame time by that state's
 * speed and passes it to Advance, which moves the clock and applies again. The current state is a
 * raw pointer into the clip table, so it is valid only while the player holds that table.
 */
#include "engine/render/clip_player.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/clip_targets.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace eng {
namespace {

// The index of the last key at or before t (0 when t is before the first).
size_t KeyAt(const ClipTrack& track, float t) {
  size_t i = 0;
  while (i + 1 < track.keys.size() && track.keys[i + 1].time <= t) ++i;
  return i;
}

// Needs at least one key. Before the first key or from the last one on, that key's value holds.
// Otherwise KeyAt ensures a.time < t < b.time, so the division is never by zero: with 40 at 0 s
// and 0 at 1.2 s, t = 0.3 gives f = 0.25 and the value 30.
void Sample(const ClipTrack& track, float t, float out[3]) {
  size_t i = KeyAt(track, t);
  const ClipKey& a = track.keys[i];
  if (i + 1 >= track.keys.size() || t <= a.time) {
    for (int k = 0; k < 3; ++k) out[k] = a.value[k];
    return;
  }
  const ClipKey& b = track.keys[i + 1];
  float f = (t - a.time) / (b.time - a.time);
  for (int k = 0; k < 3; ++k) out[k] = Lerp(a.value[k], b.value[k], f);
}

}  // namespace

// The state is looked up again by name because the old pointer belongs to the old table. The clock
// keeps its time, and nothing is applied here.
void ClipPlayer::SetClips(std::shared_ptr<const ClipSet> clips) {
  clips_ = std::move(clips);
  state_ = clips_ ? clips_->Find(current_) : nullptr;
}

void ClipPlayer::Awake() {
  // A table given through SetClips before this runs wins over the resource.
  if (clips_ || _clips.empty()) return;
  auto text = Assets::Current().LoadText(_clips);
  std::string why = "not found";
  if (text) clips_ = ReadClipSet(*text, &why);
  if (!clips_) LogError(_clips + ": " + why);
}

void ClipPlayer::OnEnable() {
  if (!_defaultState.empty()) Play(_defaultState);
}

bool ClipPlayer::Play(std::string_view state) {
  const ClipState* s = clips_ ? clips_->Find(state) : nullptr;
  if (!s) return false;
  state_ = s;
  current_ = std::string(state);
  time_ = 0;
  Apply();
  return true;
}

bool ClipPlayer::Restart(std::string_view state, float speed) {
  SetSpeed(state, speed);
  return Play(state);
}

void ClipPlayer::SetSpeed(std::string_view state, float speed) {
  speeds_[std::string(state)] = speed;
}

float ClipPlayer::Speed(std::string_view state) const {
  auto it = speeds_.find(state);
  return it == speeds_.end() ? 1.f : it->second;
}

float ClipPlayer::ClipLength(std::string_view state) const {
  const ClipState* s = clips_ ? clips_->Find(state) : nullptr;
  return s ? s->length : 0.f;
}

bool ClipPlayer::isPlaying() const {
  return state_ && (state_->loop || time_ < state_->length);
}

void ClipPlayer::Update() {
  Advance(Time::deltaTime() * Speed(current_));
}

void ClipPlayer::Advance(float seconds) {
  if (!state_ || seconds == 0) return;
  time_ += seconds;
  // A looping clock wraps: 1.1 + 0.2 in a 1.2 s state gives 0.1. Otherwise it stops exactly at the
  // length, which is what makes isPlaying turn false.
  if (state_->loop && state_->length > 0)
    time_ = std::fmod(time_, state_->length);
  else
    time_ = std::min(time_, state_->length);
  Apply();
}

void ClipPlayer::Apply() {
  if (!state_) return;
  for (const ClipTrack& track : state_->tracks) {
    Object* target = track.path.empty() ? &object() : object().Find(track.path);
    if (!target) continue;
    Transform& tr = target->transform();
    float v[3];
    // A track of two values leaves the third as it is.
    auto sampled3 = [&](Vec3 now) -> Vec3 {
      Sample(track, time_, v);
      return {v[0], v[1], track.keys[0].size > 2 ? v[2] : now.z};
    };
    switch (track.property) {
      case ClipProperty::Position:
        tr.SetLocalPosition(sampled3(tr.localPosition()));
        break;
      case ClipProperty::Rotation:
        Sample(track, time_, v);
        tr.SetLocalRotation(v[0]);
        break;
      case ClipProperty::Scale:
        tr.SetLocalScale(sampled3(tr.localScale()));
        break;
      case ClipProperty::Alpha:
        Sample(track, time_, v);
        for (auto& c : target->components())
          if (auto* a = dynamic_cast<ClipAlphaTarget*>(c.get())) a->SetClipAlpha(v[0]);
        break;
      case ClipProperty::Sprite: {
        const ClipKey& k = track.keys[KeyAt(track, time_)];
        // The result is stored in the key itself, so players sharing the table reuse it. A null
        // result counts as resolved too and is not looked up again.
        if (!k.resolved) {
          k.sprite = Assets::Current().ResolveSprite(k.text);
          k.resolved = true;
        }
        for (auto& c : target->components())
          if (auto* s = dynamic_cast<ClipSpriteTarget*>(c.get())) s->SetClipSprite(k.sprite);
        break;
      }
      case ClipProperty::Label:
        if (auto* r = target->GetComponent<SpriteResolver>())
          r->SetLabel(track.keys[KeyAt(track, time_)].text);
        break;
      case ClipProperty::Active: {
        bool on = track.keys[KeyAt(track, time_)].flag;
        // Only descendants are switched; an Active track on the player's own object has no effect.
        if (target != &object() && target->activeSelf() != on) target->SetActive(on);
        break;
      }
    }
  }
}

}  // namespace eng
