/*
 * Plays music and effects through the audio manager on a fake device and checks the voices it
 * records: whether they play, loop and at what volume. SetUp writes sound files whose text is
 * their length in seconds, plus the tables that map numbers to files, and then restarts the
 * engine. Fades and finish actions move on with engine frames, so a test starts a sound, steps
 * some seconds and looks at the voices again.
 */
#include "storage/audio/audio_manager.h"

#include <cmath>

#include "tests/storage/fake_media.h"
#include "tests/storage/storage_engine.h"

namespace {
namespace fs = std::filesystem;
constexpr float kMusicVolume = 0.375f;  // the default music step
}  // namespace

class AudioManagerTest : public StorageTest {
 protected:
  void Configure(eng::Platform& p) override {
    p.audio = &audio;
    p.images = &images;
    p.folders.resources = root / "res";
  }
  void SetUp() override {
    StorageTest::SetUp();
    // Lengths in seconds.
    for (auto [name, length] : {std::pair{"bgm_a", "30"},
                                {"bgm_b", "30"},
                                {"se_1s", "1"},
                                {"se_half", "0.5"},
                                {"se/se_num", "0.4"}})
      WriteText(root / "res/Sounds" / (std::string(name) + ".ogg"), length);
    // The table says .wav while the file on disk is an .ogg, so the extension must be dropped. The
    // folder "se/" has to stay, since no se_num lies directly in Sounds.
    WriteText(root / "res/infos/pravik/conf_se.json", R"({"1":"se/se_num.wav"})");
    WriteText(root / "res/infos/pravik/conf_bgm.json", R"({"1":"folder/bgm_b.mp3"})");
    Restart();
  }
  void Step(double seconds) {
    // Rounding matters: 1.05 * 60 may come out just under 63 in floating point, and cutting it off
    // would lose a frame.
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i)
      engine->Frame(1.0 / 60);
  }
  AudioManager& sound() { return AudioManager::Instance(); }

  FakeAudioDevice audio;
  FakeImageDecoder images;
};

TEST_F(AudioManagerTest, MusicOfThePlayingPathGoesOnUnchanged) {
  sound().PlayBgm("Sounds/bgm_a");
  Step(1);
  // 0.2 is not a volume the manager would choose itself, so both a restart and a reset to 0.375
  // would show.
  audio.Of("bgm_a")[0]->volume = 0.2f;
  sound().PlayBgm("Sounds/bgm_a");
  ASSERT_EQ(audio.voices.size(), 1u) << "no restart";
  EXPECT_FLOAT_EQ(audio.voices[0]->volume, 0.2f) << "no volume change";
  EXPECT_TRUE(audio.voices[0]->stream && audio.voices[0]->loop);

  sound().PlayBgm(1);  // "folder/bgm_b.mp3" plays as Sounds/bgm_b
  EXPECT_FALSE(audio.Of("bgm_a")[0]->playing);
  ASSERT_EQ(audio.Of("bgm_b").size(), 1u);
  EXPECT_EQ(sound().playingBgmKey(), "Sounds/bgm_b");
  EXPECT_EQ(sound().playBackBgmKey(), "Sounds/bgm_a");
}

TEST_F(AudioManagerTest, FadesInOverTwoSecondsAndANewPathEndsAFadeOut) {
  sound().PlayBgm("Sounds/bgm_a", true, false, 2);
  auto a = audio.Of("bgm_a")[0];
  EXPECT_FLOAT_EQ(a->volume, 0);
  Step(1);
  EXPECT_GT(a->volume, 0);
  EXPECT_LT(a->volume, kMusicVolume);
  // Together with the second before, this makes 2.05 s, three frames past the fade of 2 s, so the
  // volume must have reached its end value exactly.
  Step(1.05);
  EXPECT_FLOAT_EQ(a->volume, kMusicVolume);

  sound().StopBgm(1);
  // The key is cleared as soon as the stop is asked for, although the voice sounds on until the
  // fade ends.
  EXPECT_EQ(sound().playingBgmKey(), "");
  Step(0.5);
  EXPECT_TRUE(a->playing) << "still fading out";
  sound().PlayBgm("Sounds/bgm_b");
  EXPECT_FALSE(a->playing) << "the fade-out completed at once";
  auto b = audio.Of("bgm_b")[0];
  EXPECT_TRUE(b->playing);
  EXPECT_FLOAT_EQ(b->volume, kMusicVolume);
  // The old fade had half a second left when bgm_b began. If it were still running, it would have
  // pulled the new music down within this second.
  Step(1);
  EXPECT_FLOAT_EQ(b->volume, kMusicVolume) << "the old fade no longer touches the volume";
}

TEST_F(AudioManagerTest, StoppingDuringAFadeInKeepsTheMusicAtFullVolume) {
  // Stopping with nothing playing must be harmless and start no voice.
  sound().StopBgm(0);
  EXPECT_TRUE(audio.voices.empty());
  sound().PlayBgm("Sounds/bgm_a", true, false, 2);
  Step(0.5);
  // This stop comes a quarter of the way into the fade-in. The music goes on and jumps to full
  // volume, yet the key is empty, so an empty key does not prove silence.
  sound().StopBgm(0);
  auto a = audio.Of("bgm_a")[0];
  EXPECT_TRUE(a->playing);
  EXPECT_FLOAT_EQ(a->volume, kMusicVolume);
  EXPECT_EQ(sound().playingBgmKey(), "");
}

TEST_F(AudioManagerTest, OneShotsOverlapAndIsOnlyCutsThemFinishActionsRunOnce) {
  int first = 0, second = 0, third = 0;
  sound().PlaySEOneShot("Sounds/se_1s", [&] { ++first; });
  Step(0.2);
  sound().PlaySEOneShot("Sounds/se_1s", [&] { ++second; });
  EXPECT_TRUE(audio.voices[0]->playing && audio.voices[1]->playing) << "they overlap";
  sound().PlaySEOneShot(
      "Sounds/se_half", [&] { ++third; }, true);
  EXPECT_FALSE(audio.voices[0]->playing || audio.voices[1]->playing) << "isOnly cuts both";
  Step(0.3);
  // Being cut does not run a clip's finish action. All three wait for the last sound, which lasts
  // 0.5 s: after 0.3 s none has run, after 0.6 s each has run once.
  EXPECT_EQ(first + second + third, 0) << "the source still sounds";
  Step(0.3);
  EXPECT_EQ(std::tuple(first, second, third), std::tuple(1, 1, 1));
  Step(1);
  EXPECT_EQ(std::tuple(first, second, third), std::tuple(1, 1, 1));
}

TEST_F(AudioManagerTest, NumberedEffectsLoopOnTheEffectSourceAndOnceAsOneShots) {
  sound().PlaySE(1);
  ASSERT_EQ(audio.Of("se_num").size(), 1u);
  EXPECT_TRUE(audio.Of("se_num")[0]->loop);
  sound().PlaySE(1);
  EXPECT_EQ(audio.Of("se_num").size(), 1u) << "the same clip is not started again";
  sound().StopSE();
  sound().PlaySEOneShot(1);
  // The device still lists the stopped voice, so the one-shot is the second entry, at index 1.
  ASSERT_EQ(audio.Of("se_num").size(), 2u);
  EXPECT_FALSE(audio.Of("se_num")[1]->loop);
  EXPECT_FLOAT_EQ(audio.Of("se_num")[1]->volume, 0.5f) << "the default effect step";
}

TEST_F(AudioManagerTest, MusicMissingEverywhereElsePlaysFromTheCacheDirectory) {
  WriteText(root / "cache/Sounds/bgm_end1.ogg", "60");
  sound().PlayBgm(SoundKeys::BGM_END1);
  ASSERT_EQ(audio.Of("bgm_end1").size(), 1u);
  EXPECT_TRUE(audio.Of("bgm_end1")[0]->loop);
  int done = 0;
  // A sound that is not found never runs its finish action, so nothing that has to happen may
  // depend on it.
  sound().PlaySEOneShot("Sounds/se_nowhere", [&] { ++done; });
  Step(1);
  EXPECT_EQ(done, 0) << "nothing played, so nothing finished";
}

TEST_F(AudioManagerTest, VolumesFollowTheSettingsPerKind) {
  float se = 0.25f;
  StorageHooks::Get().volumeOf = [&](Sounds kind) { return kind == Sounds::SE ? se : 0.6f; };
  sound().PlayBgm("Sounds/bgm_a");
  sound().PlaySE("Sounds/se_1s");
  sound().PlaySEOneShot("Sounds/se_half");
  // The hook holds se by reference and so answers 1 from here on. SetVolume must carry that to
  // effects already started, on the looping source and as one-shots, while the music stays at 0.6.
  se = 1;
  sound().SetVolume(Sounds::SE);
  EXPECT_FLOAT_EQ(audio.Of("bgm_a")[0]->volume, 0.6f);
  EXPECT_FLOAT_EQ(audio.Of("se_1s")[0]->volume, 1);
  EXPECT_FLOAT_EQ(audio.Of("se_half")[0]->volume, 1);
}
