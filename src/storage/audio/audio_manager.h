// The one sound player of the process: music, effects (looping, and one-shots that overlap) and
// voices, each on a source of its own, at the volumes of the player's settings. Sounds are asked
// for by resource path or by number through the scenario tool's sound tables; what the resources
// and bundles lack is played from a file of the same path in the cache directory.
#pragma once

#include <functional>
#include <string>

#include "engine/anim/routine.h"
#include "engine/anim/tween.h"
#include "engine/core/json.h"
#include "engine/scene/component.h"
#include "storage/audio/sound_keys.h"
#include "storage/audio/sound_source.h"
#include "storage/storage_hooks.h"

class AudioManager : public eng::Component {
  ENG_COMPONENT(AudioManager, eng::Component)
  ENG_NO_FIELDS

 public:
  static constexpr const char* BGMPath = "Sounds/";
  static constexpr const char* SEPath = "Sounds/";
  static constexpr const char* VoicePath = "Sounds/Voices/";
  using Action = std::function<void()>;

  static AudioManager& Instance();

  void PlayBgm(const std::string& filename, bool isLoop = true, bool isPlayBackHistory = true,
               float fadeTime = 0);
  void PlayBgm(int bgmNo, bool isLoop = true);
  void PlayBackBgm(bool isLoop = true);
  void StopBgm(float fadeTime = 0);
  void StopResetBgm();
  void PlaySE(const std::string& filename, bool isLoop = true, float time = 0);
  void PlaySE(int seNo);
  void PlaySEOneShot(const std::string& filename = "", Action onFinishedAction = {},
                     bool isOnly = false);
  void PlaySEOneShot(int seNo, Action onFinishedAction = {});
  void StopSE() { seAudioSource.Stop(); }
  void PlayVoice(int voiceNo);
  void PlayVoice(const std::string& filename, Action onFinishedAction = {});
  void StopVoice() { voiceAudioSource.Stop(); }
  void SetVolume(Sounds type = Sounds::All);
  static std::string ParseExtensionTrim(std::string key);
  void DebugList() const;

  const std::string& playingBgmKey() const { return _playingBgmKey; }
  const std::string& playBackBgmKey() const { return _playBackBgmKey; }
  const SoundSource& bgmSource() const { return bgmAudioSource; }
  const SoundSource& seSource() const { return seAudioSource; }
  const SoundSource& seOneShotSource() const { return seOneShotAudioSource; }
  const SoundSource& voiceSource() const { return voiceAudioSource; }

  void Awake() override;

 private:
  enum class Channel { Bgm, SE, SEOneShot, Voice };
  // Plays "<cache>/<path>.mp3" or ".ogg" on a channel; `handler` watches a one-shot or voice end.
  eng::Routine PlayFromCache(Channel channel, std::string path, bool loop, Action handler);
  // Runs the action once, at the first fixed step at which the source is silent.
  eng::Routine OnSeFinished(SoundSource* source, Action onFinishedAction);
  eng::Routine OnVoiceFinished(SoundSource* source, Action onFinishedAction) {
    return OnSeFinished(source, std::move(onFinishedAction));
  }
  std::string TableEntry(const eng::JsonValue& table, int no) const;
  float VolumeOf(Sounds kind) const;

  eng::JsonValue bgmList, seList, voiceList;
  float bgmVolume = 1, seVolume = 1, voiceVolume = 1;
  SoundSource bgmAudioSource{true}, seAudioSource, seOneShotAudioSource, voiceAudioSource;
  eng::TweenHandle bgmFade_;
  std::string _playingBgmKey, _playBackBgmKey;
};
