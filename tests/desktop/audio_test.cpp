/*
 * Checks how sound lengths are read and how two audio devices play: a silent one whose time moves
 * only through Update and which writes to a journal, and the SDL one on a dummy driver. Each test
 * writes its own WAV files into a temporary directory. Where sound is played, a clip is loaded
 * first, and the voice that Play returns is then asked for its state.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "desktop/audio.h"
#include "desktop/sound_length.h"
#include "temp_dir.h"

namespace {

// A 16-bit mono PCM WAV of `seconds` of silence at 8 kHz.
void WriteWav(const std::filesystem::path& file, double seconds) {
  // Two bytes a sample: 0.25 s gives 2000 samples and 4000 bytes.
  const uint32_t rate = 8000, bytes = static_cast<uint32_t>(seconds * rate) * 2;
  // Numbers are written in the machine's own byte order, which must be little-endian to match what
  // RIFF expects.
  auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  std::ofstream o(file, std::ios::binary);
  o.write("RIFF", 4);
  // The RIFF size leaves out the first 8 of the 44 header bytes, so 4000 bytes of sound give 4036.
  u32(o, 36 + bytes);
  o.write("WAVEfmt ", 8);
  u32(o, 16);
  u16(o, 1);
  u16(o, 1);
  u32(o, rate);
  u32(o, rate * 2);
  u16(o, 2);
  u16(o, 16);
  o.write("data", 4);
  u32(o, bytes);
  o << std::string(bytes, '\0');
}

TEST(SoundLength, ReadsWavHeadersAndRefusesOtherFiles) {
  TempDir dir;
  WriteWav(dir / "tap.wav", 0.25);
  EXPECT_DOUBLE_EQ(desk::SoundLength(dir / "tap.wav").value_or(-1), 0.25);
  // The file opens with the Ogg signature, so looking at the first four bytes is not enough to
  // refuse it.
  std::ofstream(dir / "bad.ogg") << "OggS but not really a stream";
  EXPECT_FALSE(desk::SoundLength(dir / "bad.ogg"));
  EXPECT_FALSE(desk::SoundLength(dir / "missing.wav"));
}

TEST(SilentAudio, SoundsEndOnTimeAndMusicLoops) {
  TempDir dir;
  WriteWav(dir / "se_tap.wav", 0.5);
  WriteWav(dir / "bgm_home.wav", 2);
  desk::Journal journal;
  journal.SetCapturing(true);
  desk::SilentAudioDevice audio(&journal);
  EXPECT_FALSE(audio.Load(dir / "missing.wav"));
  auto tap = audio.Load(dir / "se_tap.wav");
  auto bgm = audio.Load(dir / "bgm_home.wav");
  ASSERT_TRUE(tap && bgm);
  auto effect = audio.Play(tap, 1, false);
  auto music = audio.Play(bgm, 0.5f, true, 0, true);
  // 29 frames make 0.483 s, just short of the effect's 0.5 s. The two frames after them reach
  // 0.517 s, yet the position stays at the clip's end.
  for (int i = 0; i < 29; ++i) audio.Update(1.0 / 60);
  EXPECT_TRUE(effect->Playing());
  audio.Update(2.0 / 60);
  EXPECT_FALSE(effect->Playing());
  EXPECT_DOUBLE_EQ(effect->Position(), 0.5);
  audio.Update(2);
  EXPECT_TRUE(music->Playing());
  // The music has had 31/60 + 2 s, and one 2 s round is taken off.
  EXPECT_NEAR(music->Position(), 31.0 / 60, 1e-9);  // round the 2 s loop once
  music->Pause(true);
  audio.Update(1);
  EXPECT_NEAR(music->Position(), 31.0 / 60, 1e-9);
  // One music at a time: the next one ends the last.
  auto next = audio.Play(bgm, 1, true, 0, true);
  EXPECT_FALSE(music->Playing());
  EXPECT_TRUE(next->Playing());
  auto events = journal.Take();
  // One effect and two starts of music. The failed load, the loop round, the pause and the ends of
  // sounds add no events.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(nlohmann::json::parse(events[0]),
            (nlohmann::json{{"kind", "sound"}, {"name", "se_tap"}}));
  EXPECT_EQ(nlohmann::json::parse(events[1])["kind"], "music");
}

TEST(MixerAudio, PlaysOnSdlsDummyDevice) {
  TempDir dir;
  WriteWav(dir / "se_tap.wav", 1);
  // The last argument, 0, keeps a driver that the environment has already chosen.
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // SDL_AUDIODRIVER=disk records the mix instead
  auto audio = desk::OpenAudio(nullptr, false);
  ASSERT_FALSE(audio->Silent());
  auto clip = audio->Load(dir / "se_tap.wav");
  ASSERT_TRUE(clip);
  auto v = audio->Play(clip, 0.5f, false);
  EXPECT_TRUE(v->Playing());
  EXPECT_FLOAT_EQ(v->Volume(), 0.5f);
  v->Stop();
  EXPECT_FALSE(v->Playing());
  // Out of range plays clamped, as SetVolume clamps: SDL_mixer leaves a channel's volume as it
  // was for a negative one.
  for (auto [asked, played] : {std::pair{-0.5f, 0.f}, std::pair{1.5f, 1.f}}) {
    auto w = audio->Play(clip, asked, false);
    EXPECT_FLOAT_EQ(w->Volume(), played) << asked;
    w->Stop();
  }
  auto music = audio->Play(clip, 1, true, 0, true);
  EXPECT_TRUE(music->Playing());
  music->Stop();
  EXPECT_FALSE(music->Playing());
}

}  // namespace
