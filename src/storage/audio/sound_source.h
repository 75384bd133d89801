// One channel of the sound player: a clip of its own that may loop, one-shots that overlap on it,
// and one volume for all of them. Plays through the host's sound device.
#pragma once

#include <memory>
#include <vector>

#include "engine/platform/audio_device.h"

class SoundSource {
 public:
  explicit SoundSource(bool stream = false) : stream_(stream) {}

  std::shared_ptr<eng::AudioClip> clip;
  bool loop = false;

  // Plays `clip` from `start` seconds, replacing what the source itself played.
  void Play(double start = 0);
  // Plays a clip once beside whatever already sounds here.
  void PlayOneShot(const std::shared_ptr<eng::AudioClip>& shot);
  // Stops the source's clip and every one-shot.
  void Stop();
  bool isPlaying() const;
  float volume() const { return volume_; }
  void SetVolume(float volume);

 private:
  bool stream_;  // music streams from its file
  float volume_ = 1;
  std::shared_ptr<eng::Voice> voice_;
  std::vector<std::shared_ptr<eng::Voice>> shots_;
};
