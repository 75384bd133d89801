/*
 * Keeps one replaceable voice and a list of overlapping shots, all started through the engine's
 * audio device. Without an engine or a device, a request to play is dropped silently.
 */
#include "storage/audio/sound_source.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace {
eng::AudioDevice* Device() {
  return eng::Engine::Exists() ? eng::Engine::Current().platform().audio : nullptr;
}
}  // namespace

void SoundSource::Play(double start) {
  // The old voice stops even when no new one can start, so Play() with an empty clip leaves the
  // source's own voice silent.
  if (voice_) voice_->Stop();
  voice_.reset();
  auto* device = Device();
  if (!device || !clip) return;
  voice_ = device->Play(clip, volume_, loop, start, stream_);
}

void SoundSource::PlayOneShot(const std::shared_ptr<eng::AudioClip>& shot) {
  auto* device = Device();
  if (!device || !shot) return;
  // Ended shots are dropped here, which keeps the list from growing with each effect.
  std::erase_if(shots_, [](auto& v) { return !v->Playing(); });
  if (auto v = device->Play(shot, volume_, false, 0, false)) shots_.push_back(std::move(v));
}

void SoundSource::Stop() {
  if (voice_) voice_->Stop();
  voice_.reset();
  for (auto& v : shots_) v->Stop();
  shots_.clear();
}

bool SoundSource::isPlaying() const {
  if (voice_ && voice_->Playing()) return true;
  return std::any_of(shots_.begin(), shots_.end(), [](auto& v) { return v->Playing(); });
}

void SoundSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  if (voice_) voice_->SetVolume(volume_);
  for (auto& v : shots_) v->SetVolume(volume_);
}
