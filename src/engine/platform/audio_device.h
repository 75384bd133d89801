// The sound device: one streamed music source and any number of effect voices. Without a device
// the host returns a silent one that still keeps time, so sounds end when they would have.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace eng {

class AudioClip {
 public:
  virtual ~AudioClip() = default;
  virtual double Length() const = 0;  // seconds
  virtual const std::string& Name() const = 0;
};

// A playing sound. Handles stay valid after the sound ends (Playing() turns false).
class Voice {
 public:
  virtual ~Voice() = default;
  virtual bool Playing() const = 0;
  virtual void SetVolume(float volume) = 0;  // 0..1
  virtual float Volume() const = 0;
  virtual double Position() const = 0;  // seconds into the clip
  virtual void Stop() = 0;
  virtual void Pause(bool paused) = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Loads a clip from a file (Ogg or WAV); empty when the file cannot be read.
  virtual std::shared_ptr<AudioClip> Load(const std::filesystem::path& file) = 0;
  // Music streams; effects are decoded once. `start` is a position in seconds.
  virtual std::shared_ptr<Voice> Play(const std::shared_ptr<AudioClip>& clip, float volume,
                                      bool loop, double start = 0, bool stream = false) = 0;
  // Advances silent voices and reaps finished ones; called once per frame with real seconds.
  virtual void Update(double realSeconds) = 0;
  virtual bool Silent() const = 0;
};

}  // namespace eng
