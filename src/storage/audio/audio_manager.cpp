/*
 * Plays music, sound effects, one-shot effects and voices, each through its own sound source. A
 * number is turned into a file name by the tables read in Awake, then FileManager is asked for the
 * clip, and if it has none a routine looks for a file in the cache directory. The play calls
 * refresh the volumes from the settings before they start a sound. For music, the playing key, the
 * key to go back to and the running fade are shared state that the start and stop calls must keep
 * in step.
 */
#include "storage/audio/audio_manager.h"

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/singleton.h"
#include "storage/assets/file_manager.h"
#include "storage/cache/cache_file_manager.h"
#include "storage/cache/safe_unzip.h"

namespace fs = std::filesystem;

namespace {
// The volumes of the default steps, until the settings are there to say otherwise.
constexpr float kDefaultBgmVolume = 0.375f, kDefaultSEVolume = 0.5f, kDefaultVoiceVolume = 0.75f;

// Missing or unreadable text gives an empty table quietly; text that does not parse is reported
// first.
eng::JsonValue ParseTable(const std::string& name) {
  const std::string text = FileManager::GetLatestPravikJsonFile(name);
  if (text.empty()) return {};
  std::string error;
  auto json = eng::JsonValue::Parse(text, &error);
  if (!json) {
    eng::Complain(name + ": " + error);
    return {};
  }
  return std::move(*json);
}
}  // namespace

AudioManager& AudioManager::Instance() {
  return eng::Singleton<AudioManager>::Instance(true);
}

// Only the volume fields are set here; the sources receive them in SetVolume, which runs before
// playback.
void AudioManager::Awake() {
  bgmVolume = VolumeOf(Sounds::Bgm);
  seVolume = VolumeOf(Sounds::SE);
  voiceVolume = VolumeOf(Sounds::Voice);
  eng::DontDestroyOnLoad(eng::CreateObject("SoundPlayer"));
  bgmList = ParseTable("conf_bgm");
  seList = ParseTable("conf_se");
  voiceList = ParseTable("conf_voice");
}

// An installed hook decides alone; the constants apply only without one, and any kind other than
// music or voice gets the effect volume.
float AudioManager::VolumeOf(Sounds kind) const {
  if (auto& hook = StorageHooks::Get().volumeOf) return hook(kind);
  switch (kind) {
    case Sounds::Bgm:
      return kDefaultBgmVolume;
    case Sounds::Voice:
      return kDefaultVoiceVolume;
    default:
      return kDefaultSEVolume;
  }
}

// Reads the setting anew on each call, so a changed setting takes effect here. Effects and
// one-shots share one volume.
void AudioManager::SetVolume(Sounds type) {
  if (type == Sounds::All || type == Sounds::Bgm) {
    bgmVolume = VolumeOf(Sounds::Bgm);
    bgmAudioSource.SetVolume(bgmVolume);
  }
  if (type == Sounds::All || type == Sounds::SE) {
    seVolume = VolumeOf(Sounds::SE);
    seAudioSource.SetVolume(seVolume);
    seOneShotAudioSource.SetVolume(seVolume);
  }
  if (type == Sounds::All || type == Sounds::Voice) {
    voiceVolume = VolumeOf(Sounds::Voice);
    voiceAudioSource.SetVolume(voiceVolume);
  }
}

// Asking for the track that is already playing changes nothing. During a fade-out started by
// StopBgm the playing key is already empty, so the same track does start again.
void AudioManager::PlayBgm(const std::string& filename, bool isLoop, bool isPlayBackHistory,
                           float fadeTime) {
  const bool playing = bgmAudioSource.isPlaying();
  eng::LogWarning(eng::Format("PlayBgm:{0} isPlaying:{1} fullkey:{2} _playingBgmKey:{3}", filename,
                              playing ? "True" : "False", filename, _playingBgmKey));
  // The music that played before is the one to return to; stopping it below forgets it.
  const std::string previous = _playingBgmKey;
  if (playing) {
    if (filename == _playingBgmKey) return;
    if (bgmFade_.Alive())
      bgmFade_.Complete();  // a fade-out thereby stops the old music at once
    else
      StopBgm(0);
  }
  // Must come before the fade below: a finished fade-out leaves the source at volume 0, and the
  // fade-in takes the volume set here as its target.
  SetVolume(Sounds::All);
  if (auto clip = FileManager::Instance().GetAudioClip(filename)) {
    bgmAudioSource.clip = clip;
    bgmAudioSource.loop = isLoop;
    // The target is read, the volume set to 0 and only then playback started, so no sound is heard
    // at full volume before the fade-in. With a setting of 0.375 the volume rises from 0 to 0.375
    // in fadeTime seconds.
    if (fadeTime > 0) {
      const float target = bgmAudioSource.volume();
      bgmAudioSource.SetVolume(0);
      bgmAudioSource.Play();
      bgmFade_ = eng::Tween(this, eng::To(
                                      this, [this] { return bgmAudioSource.volume(); },
                                      [this](float v) { bgmAudioSource.SetVolume(v); }, target,
                                      eng::Seconds(fadeTime)));
    } else {
      bgmAudioSource.Play();
    }
  } else {
    eng::StartRoutine(this, PlayFromCache(Channel::Bgm, filename, true, {}));
  }
  // Without the history flag the older key to return to is kept. If the music was stopped
  // beforehand, the previous key is empty.
  if (isPlayBackHistory) _playBackBgmKey = previous;
  _playingBgmKey = filename;
}

// An entry "bgm_05.wav" is trimmed to "bgm_05" and put behind BGMPath; any folder in the entry is
// dropped.
void AudioManager::PlayBgm(int bgmNo, bool isLoop) {
  const std::string file = ParseExtensionTrim(TableEntry(bgmList, bgmNo));
  PlayBgm(std::string(BGMPath) + fs::path(file).stem().string(), isLoop, true, 0);
}

// Passing the history flag makes the two tracks swap: while B plays after A, this starts A and
// remembers B, so a second call returns to B.
void AudioManager::PlayBackBgm(bool isLoop) {
  const std::string file = fs::path(ParseExtensionTrim(_playBackBgmKey)).stem().string();
  PlayBgm(std::string(BGMPath) + file, isLoop, true, 0);
}

void AudioManager::StopBgm(float fadeTime) {
  if (!bgmAudioSource.isPlaying()) return;
  // Cleared at the start of a fade-out, not at its end, so the track counts as stopped while it is
  // still fading.
  _playingBgmKey.clear();
  if (fadeTime > 0) {
    // Ends an earlier fade first, or two tweens would write the same volume.
    bgmFade_.Kill();
    bgmFade_ = eng::Tween(this, eng::To(
                                    this, [this] { return bgmAudioSource.volume(); },
                                    [this](float v) { bgmAudioSource.SetVolume(v); }, 0,
                                    eng::Seconds(fadeTime)))
                   .OnComplete([this] { bgmAudioSource.Stop(); });
    return;
  }
  if (bgmFade_.Alive()) {
    bgmFade_.Complete();  // a fade-out stops the music; a fade-in ends at full volume
    return;
  }
  bgmAudioSource.Stop();
}

// Works whether or not music is playing, unlike StopBgm. The fade is killed before the volume is
// restored, so it cannot overwrite the restored value.
void AudioManager::StopResetBgm() {
  _playingBgmKey.clear();
  bgmFade_.Kill();
  bgmAudioSource.Stop();
  SetVolume(Sounds::All);
}

void AudioManager::PlaySE(const std::string& filename, bool isLoop, float time) {
  auto clip = FileManager::Instance().GetAudioClip(filename);
  // Compares clips by name, so the same sound counts as running even if this clip is another
  // object. Returning before SetVolume leaves the running sound untouched.
  if (seAudioSource.isPlaying() && clip && seAudioSource.clip &&
      clip->Name() == seAudioSource.clip->Name())
    return;
  SetVolume(Sounds::All);
  seAudioSource.loop = isLoop;
  if (clip) {
    seAudioSource.clip = clip;
    seAudioSource.Play(time);
  } else {
    eng::StartRoutine(this, PlayFromCache(Channel::SE, filename, isLoop, {}));
  }
}

// By number, this asks for a looping effect; PlaySEOneShot with a number is the one for sounds
// that end by themselves.
void AudioManager::PlaySE(int seNo) {
  eng::LogInfo("PlaySE : " + std::to_string(seNo));
  PlaySE(std::string(SEPath) + ParseExtensionTrim(TableEntry(seList, seNo)), true, 0);
}

// The finish action waits for the shared one-shot source to fall silent, not for this particular
// clip. With isOnly, a one-shot still playing is cut off first.
void AudioManager::PlaySEOneShot(const std::string& filename, Action onFinishedAction,
                                 bool isOnly) {
  if (isOnly && seOneShotAudioSource.isPlaying()) seOneShotAudioSource.Stop();
  SetVolume(Sounds::All);
  if (auto clip = FileManager::Instance().GetAudioClip(filename)) {
    seOneShotAudioSource.loop = false;
    seOneShotAudioSource.PlayOneShot(clip);
    eng::StartRoutine(this, OnSeFinished(&seOneShotAudioSource, std::move(onFinishedAction)));
    return;
  }
  eng::StartRoutine(this, PlayFromCache(Channel::SEOneShot, filename, false,
                                        [this, action = std::move(onFinishedAction)] {
                                          // Runs once PlayFromCache has seen the source fall
                                          // silent; the second routine then waits at least one
                                          // more step before it calls the action.
                                          eng::StartRoutine(
                                              this, OnSeFinished(&seOneShotAudioSource, action));
                                        }));
}

void AudioManager::PlaySEOneShot(int seNo, Action onFinishedAction) {
  eng::LogInfo("PlaySEOneShot : " + std::to_string(seNo));
  PlaySEOneShot(std::string(SEPath) + ParseExtensionTrim(TableEntry(seList, seNo)),
                std::move(onFinishedAction), false);
}

// The resource lookup uses VoicePath plus the key, but the cache lookup uses the key alone, so
// voice files in the cache are found relative to the cache root.
void AudioManager::PlayVoice(int voiceNo) {
  SetVolume(Sounds::All);
  const std::string key = ParseExtensionTrim(TableEntry(voiceList, voiceNo));
  const std::string path = std::string(VoicePath) + key;
  eng::LogInfo("Voiceパス:" + path);
  if (auto clip = FileManager::Instance().GetAudioClip(path)) {
    voiceAudioSource.loop = false;
    voiceAudioSource.clip = clip;
    voiceAudioSource.Play();
  } else {
    eng::StartRoutine(this, PlayFromCache(Channel::Voice, key, false, {}));
  }
}

// The filename is used as given, without VoicePath, for both the resources and the cache.
void AudioManager::PlayVoice(const std::string& filename, Action onFinishedAction) {
  SetVolume(Sounds::All);
  if (auto clip = FileManager::Instance().GetAudioClip(filename)) {
    voiceAudioSource.loop = false;
    voiceAudioSource.Stop();
    voiceAudioSource.clip = clip;
    voiceAudioSource.Play();
    eng::LogInfo("ボイス再生：" + clip->Name());
    eng::StartRoutine(this, OnVoiceFinished(&voiceAudioSource, std::move(onFinishedAction)));
    return;
  }
  eng::StartRoutine(
      this,
      PlayFromCache(Channel::Voice, filename, false, [this, action = std::move(onFinishedAction)] {
        eng::StartRoutine(this, OnVoiceFinished(&voiceAudioSource, action));
      }));
}

// Last resort for a sound FileManager does not have. The path comes without extension: "voice/v1"
// is tried as voice/v1.mp3 and then voice/v1.ogg. If there is no device or no clip, the handler
// never runs.
eng::Routine AudioManager::PlayFromCache(Channel channel, std::string path, bool loop,
                                         Action handler) {
  auto* device = eng::Engine::Current().platform().audio;
  // Without a sound device (a bare test engine) there is nothing to play and nothing missing.
  if (!device) co_return;
  std::shared_ptr<eng::AudioClip> clip;
  // A path refused here leaves the clip empty and so ends in the same "sound not found" report as
  // a missing file.
  if (IsSafeRelativePath(path)) {
    for (const char* ext : {".mp3", ".ogg"}) {
      const fs::path file = fs::path(CacheFileManager::GetCacheFilePath()) / (path + ext);
      std::error_code ec;
      // A file that exists but does not load does not end the search; the next extension is still
      // tried.
      if (fs::is_regular_file(file, ec) && (clip = device->Load(file))) break;
    }
  }
  if (!clip) {
    eng::Complain("sound not found: " + path);
    co_return;
  }
  switch (channel) {
    case Channel::Bgm:
      bgmAudioSource.loop = loop;
      bgmAudioSource.clip = clip;
      bgmAudioSource.Play();
      break;
    case Channel::SE:
      seAudioSource.clip = clip;
      seAudioSource.Play();
      break;
    // Only these two channels use the handler; music and plain effects ignore it.
    case Channel::SEOneShot:
    case Channel::Voice: {
      SoundSource& source = channel == Channel::Voice ? voiceAudioSource : seOneShotAudioSource;
      source.loop = false;
      source.clip = clip;
      source.Play();
      eng::StartRoutine(this, OnSeFinished(&source, std::move(handler)));
      break;
    }
  }
}

// Polls the source until it is silent and then runs the action. The pointer must stay valid for
// the whole wait, which holds for the sources of this manager because the routine is started on
// it.
eng::Routine AudioManager::OnSeFinished(SoundSource* source, Action onFinishedAction) {
  if (!onFinishedAction) {
    co_await eng::NextFrame();
    co_return;
  }
  for (;;) {
    // Waits before the first check, so the action never runs in the same step in which the routine
    // began.
    co_await eng::WaitFixed();
    if (!source->isPlaying()) break;
  }
  onFinishedAction();
}

// Tables are keyed by the number as decimal text: 12 looks up "12".
std::string AudioManager::TableEntry(const eng::JsonValue& table, int no) const {
  return table[std::to_string(no)].ToString();
}

// Removes the extensions wherever they occur, not only at the end, and repeats until none is left:
// "a.wav.mp3" becomes "a.mp3" and then "a".
std::string AudioManager::ParseExtensionTrim(std::string key) {
  for (std::string_view ext : {".wav", ".mp3", ".ogg"})
    for (size_t at; (at = key.find(ext)) != std::string::npos;) key.erase(at, ext.size());
  return key;
}

// Counts from 1 to the table's size, so it lists everything only if the numbers have no gaps.
void AudioManager::DebugList() const {
  auto list = [](const char* label, const eng::JsonValue& table) {
    for (size_t n = 1; n <= table.Count(); ++n)
      eng::LogInfo(std::string(label) + std::to_string(n) + " " +
                   table[std::to_string(n)].ToString());
  };
  list("BGM:", bgmList);
  list("SE:", seList);
  list("VOICE:", voiceList);
}
