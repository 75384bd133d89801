// Sound on the desktop: SDL_mixer with one streamed music and a pool of effect channels, or, when
// there is no audio device (and always on the driver's virtual clock), a silent device whose
// voices advance with the frames so that every sound still ends on time. Both record in the
// journal what they start playing.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "desktop/journal.h"
#include "engine/platform/audio_device.h"

namespace desk {

class SilentVoice;

class SilentAudioDevice final : public eng::AudioDevice {
 public:
  explicit SilentAudioDevice(Journal* journal = nullptr) : journal_(journal) {}
  std::shared_ptr<eng::AudioClip> Load(const std::filesystem::path& file) override;
  std::shared_ptr<eng::Voice> Play(const std::shared_ptr<eng::AudioClip>& clip, float volume,
                                   bool loop, double start = 0, bool stream = false) override;
  void Update(double realSeconds) override;
  bool Silent() const override { return true; }

 private:
  Journal* journal_;
  std::vector<std::shared_ptr<SilentVoice>> playing_;
  std::shared_ptr<SilentVoice> music_;
};

class MixerAudioDevice final : public eng::AudioDevice {
 public:
  // Opens the default device; Open() returns null when there is none.
  static std::unique_ptr<eng::AudioDevice> Open(Journal* journal);
  ~MixerAudioDevice() override;

  std::shared_ptr<eng::AudioClip> Load(const std::filesystem::path& file) override;
  std::shared_ptr<eng::Voice> Play(const std::shared_ptr<eng::AudioClip>& clip, float volume,
                                   bool loop, double start = 0, bool stream = false) override;
  void Update(double realSeconds) override;
  bool Silent() const override { return false; }

  struct State;

 private:
  explicit MixerAudioDevice(Journal* journal);
  Journal* journal_;
  std::shared_ptr<State> state_;
  std::vector<std::weak_ptr<eng::Voice>> voices_;
};

// The mixer when a device opens, else the silent device; `silent` forces the latter.
std::unique_ptr<eng::AudioDevice> OpenAudio(Journal* journal, bool silent);

}  // namespace desk
