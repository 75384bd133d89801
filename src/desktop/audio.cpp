/*
 * Turns sound files into clips and clips into voices, through SDL_mixer or with no output at all.
 * Both devices load the same kind of clip, and a Play that cannot start a sound hands back a voice
 * that has already ended instead of null. The mixer device and its voices share a table of owner
 * ids, and a voice acts on its channel only while its own id stands there. Update has to run with
 * the real seconds of each frame, as it moves the voices' positions and drops the finished ones.
 */
#include "desktop/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "desktop/sound_length.h"
#include "engine/core/log.h"

namespace desk {
namespace {

// A sound file known by path and length. The SDL_mixer handles are made only when the mixer device
// asks for them, so the silent device decodes nothing for playback. The clip owns both handles and
// frees them.
class Clip final : public eng::AudioClip {
 public:
  Clip(std::filesystem::path file, double length)
      : file_(std::move(file)), name_(file_.stem().string()), length_(length) {}
  ~Clip() override {
    if (chunk_) Mix_FreeChunk(chunk_);
    if (music_) Mix_FreeMusic(music_);
  }
  double Length() const override { return length_; }
  const std::string& Name() const override { return name_; }
  const std::filesystem::path& file() const { return file_; }

  // Decoded once, on first use as an effect.
  Mix_Chunk* chunk() {
    // A failed load leaves chunk_ null, so the next play tries the file again.
    if (!chunk_) chunk_ = Mix_LoadWAV(file_.c_str());
    return chunk_;
  }
  Mix_Music* music() {
    if (!music_) music_ = Mix_LoadMUS(file_.c_str());
    return music_;
  }

 private:
  std::filesystem::path file_;
  std::string name_;
  double length_;
  Mix_Chunk* chunk_ = nullptr;
  Mix_Music* music_ = nullptr;
};

// A file whose length cannot be told gives null, which both Play methods accept.
std::shared_ptr<eng::AudioClip> LoadClip(const std::filesystem::path& file) {
  auto length = SoundLength(file);
  if (!length) {
    eng::LogWarning("cannot read sound " + file.string());
    return nullptr;
  }
  return std::make_shared<Clip>(file, *length);
}

void RecordPlay(Journal* journal, const eng::AudioClip& clip, bool stream) {
  if (!journal) return;
  // The replace handler substitutes bytes that are not UTF-8, where dump would otherwise throw; a
  // file name may hold such bytes.
  journal->Record(nlohmann::json{{"kind", stream ? "music" : "sound"}, {"name", clip.Name()}}.dump(
      -1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace

// A voice without sound: its position moves only through Advance, so it ends once enough frame
// time has passed. A paused voice still counts as playing.
class SilentVoice final : public eng::Voice {
 public:
  SilentVoice(double length, float volume, bool loop, double start)
      : length_(length), volume_(volume), loop_(loop), position_(start) {
    // A length of 0 with a start of 0 ends here at once, which is how Play makes its already ended
    // voice.
    if (!loop_ && position_ >= length_) playing_ = false;
  }
  bool Playing() const override { return playing_; }
  void SetVolume(float v) override { volume_ = std::clamp(v, 0.f, 1.f); }
  float Volume() const override { return volume_; }
  double Position() const override { return position_; }
  void Stop() override { playing_ = false; }
  void Pause(bool paused) override { paused_ = paused; }
  void Advance(double s) {
    if (!playing_ || paused_) return;
    position_ += s;
    if (position_ < length_) return;
    if (loop_ && length_ > 0) {
      // Keeps the overshoot: at 1.9 s of a 2 s loop, a step of 0.3 s leads to 0.2 s. A loop of
      // length 0 takes the other branch, since fmod by 0 gives NaN.
      position_ = std::fmod(position_, length_);
    } else {
      position_ = length_;
      playing_ = false;
    }
  }

 private:
  double length_;
  float volume_;
  bool loop_;
  double position_;
  bool playing_ = true;
  bool paused_ = false;
};

std::shared_ptr<eng::AudioClip> SilentAudioDevice::Load(const std::filesystem::path& file) {
  return LoadClip(file);
}

std::shared_ptr<eng::Voice> SilentAudioDevice::Play(const std::shared_ptr<eng::AudioClip>& clip,
                                                    float volume, bool loop, double start,
                                                    bool stream) {
  if (!clip) return std::make_shared<SilentVoice>(0, volume, false, 0);
  RecordPlay(journal_, *clip, stream);
  auto v = std::make_shared<SilentVoice>(clip->Length(), std::clamp(volume, 0.f, 1.f), loop, start);
  if (stream) {
    if (music_) music_->Stop();  // one music at a time, as with the mixer
    music_ = v;
  }
  // The device holds the voice too, so it keeps advancing after the caller lets it go.
  playing_.push_back(v);
  return v;
}

void SilentAudioDevice::Update(double realSeconds) {
  for (auto& v : playing_) v->Advance(realSeconds);
  std::erase_if(playing_, [](auto& v) { return !v->Playing(); });
}

// Which voice owns each channel and the music, so that a voice whose channel was taken over
// reads as ended.
struct MixerAudioDevice::State {
  std::vector<uint64_t> channelOwner;
  // 0 means that no voice owns it, which is why ids start at 1.
  uint64_t musicOwner = 0;
  uint64_t nextId = 1;
};

namespace {

// A handle to one mixer channel, or to the music. The mixer reuses channels, so each action first
// checks that the id in the shared table is still this voice's; without that, an old voice could
// stop or mute a newer sound.
class MixerVoice final : public eng::Voice {
 public:
  MixerVoice(std::shared_ptr<MixerAudioDevice::State> s, uint64_t id, int channel, float volume)
      : state_(std::move(s)), id_(id), channel_(channel), volume_(std::clamp(volume, 0.f, 1.f)) {
    Apply();
  }
  bool Playing() const override {
    // Ownership stays in the table after a sound ends by itself, so the mixer is asked as well.
    if (channel_ < 0) return state_->musicOwner == id_ && Mix_PlayingMusic();
    return Owns() && Mix_Playing(channel_);
  }
  void SetVolume(float v) override {
    volume_ = std::clamp(v, 0.f, 1.f);
    Apply();
  }
  float Volume() const override { return volume_; }
  double Position() const override {
    // Music asks the mixer, whose negative answer for an unknown position becomes 0. An effect
    // reports the unpaused time that Advance has summed.
    if (channel_ < 0 && state_->musicOwner == id_)
      return std::max(0.0, Mix_GetMusicPosition(nullptr));
    return elapsed_;
  }
  void Stop() override {
    if (channel_ < 0 && state_->musicOwner == id_) {
      Mix_HaltMusic();
      // With the owner cleared, a second Stop does nothing.
      state_->musicOwner = 0;
    } else if (Owns()) {
      Mix_HaltChannel(channel_);
      state_->channelOwner[channel_] = 0;
    }
  }
  void Pause(bool paused) override {
    paused_ = paused;
    if (channel_ < 0 && state_->musicOwner == id_)
      paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    else if (Owns())
      paused ? Mix_Pause(channel_) : Mix_Resume(channel_);
  }
  void Advance(double s) {
    if (!paused_ && Playing()) elapsed_ += s;
  }

 private:
  bool Owns() const {
    return channel_ >= 0 && channel_ < static_cast<int>(state_->channelOwner.size()) &&
           state_->channelOwner[channel_] == id_;
  }
  void Apply() {
    // Full volume is 128 steps in SDL_mixer, so 0.5 becomes 64.
    const int v = static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME));
    if (channel_ < 0 && state_->musicOwner == id_)
      Mix_VolumeMusic(v);
    else if (Owns())
      Mix_Volume(channel_, v);
  }
  std::shared_ptr<MixerAudioDevice::State> state_;
  uint64_t id_;
  int channel_;  // -1: the music
  float volume_;
  double elapsed_ = 0;
  bool paused_ = false;
};

}  // namespace

MixerAudioDevice::MixerAudioDevice(Journal* journal)
    : journal_(journal), state_(std::make_shared<State>()) {
  // Mix_AllocateChannels returns how many channels there really are, so the table gets one entry
  // for each.
  state_->channelOwner.assign(static_cast<size_t>(Mix_AllocateChannels(32)), 0);
}

MixerAudioDevice::~MixerAudioDevice() {
  // Playback is halted before the audio closes, and the library and the subsystem go last, the
  // reverse of Open.
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  voices_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<eng::AudioDevice> MixerAudioDevice::Open(Journal* journal) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    eng::LogWarning(std::string("no audio: ") + SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    eng::LogWarning(std::string("no audio device: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<eng::AudioDevice>(new MixerAudioDevice(journal));
}

std::shared_ptr<eng::AudioClip> MixerAudioDevice::Load(const std::filesystem::path& file) {
  return LoadClip(file);
}

std::shared_ptr<eng::Voice> MixerAudioDevice::Play(const std::shared_ptr<eng::AudioClip>& clip,
                                                   float volume, bool loop, double start,
                                                   bool stream) {
  // The cast gives null for a null clip as well as for a clip of another type.
  auto* c = dynamic_cast<Clip*>(clip.get());
  if (!c) return std::make_shared<SilentVoice>(0, volume, false, 0);
  RecordPlay(journal_, *clip, stream);
  const uint64_t id = state_->nextId++;
  std::shared_ptr<MixerVoice> v;
  if (stream) {
    Mix_Music* m = c->music();
    if (!m || Mix_PlayMusic(m, loop ? -1 : 1) != 0) {
      eng::LogWarning("cannot play music " + c->file().string());
      return std::make_shared<SilentVoice>(0, volume, false, 0);
    }
    if (start > 0) Mix_SetMusicPosition(start);
    // The owner is set before the voice is made, because its constructor applies the volume only
    // to what it owns. The previous music's voice reads as ended from here on.
    state_->musicOwner = id;
    v = std::make_shared<MixerVoice>(state_, id, -1, volume);
  } else {
    Mix_Chunk* chunk = c->chunk();
    // This count is of extra repeats, so 0 plays once, while Mix_PlayMusic above counts plays and
    // takes 1.
    const int channel = chunk ? Mix_PlayChannel(-1, chunk, loop ? -1 : 0) : -1;
    // The channel is -1 when the clip did not decode or all channels are busy; the sound is then
    // dropped.
    if (channel < 0 || channel >= static_cast<int>(state_->channelOwner.size())) {
      eng::LogWarning("cannot play sound " + c->file().string());
      return std::make_shared<SilentVoice>(0, volume, false, 0);
    }
    state_->channelOwner[static_cast<size_t>(channel)] = id;
    v = std::make_shared<MixerVoice>(state_, id, channel, volume);
  }
  voices_.push_back(v);
  return v;
}

void MixerAudioDevice::Update(double realSeconds) {
  // The list holds weak pointers, so a voice let go by its caller leaves the list while its sound
  // plays on in the mixer.
  for (auto& w : voices_)
    if (auto v = w.lock()) static_cast<MixerVoice*>(v.get())->Advance(realSeconds);
  std::erase_if(voices_, [](auto& w) {
    auto v = w.lock();
    return !v || !v->Playing();
  });
}

std::unique_ptr<eng::AudioDevice> OpenAudio(Journal* journal, bool silent) {
  if (!silent)
    if (auto mixer = MixerAudioDevice::Open(journal)) return mixer;
  return std::make_unique<SilentAudioDevice>(journal);
}

}  // namespace desk
