// Stand-ins for the host's picture decoder and sound device in storage tests. A "picture" is the
// text "IMG <width>"; a "sound" file holds its length in seconds. The sound device keeps time as
// the silent device does: voices end when their length has passed.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/audio_device.h"
#include "engine/platform/image.h"
#include "tests/support/zip_files.h"

class FakeImageDecoder : public eng::ImageDecoder {
 public:
  // "IMG 64" gives a picture 64 wide and 1 high, with 64 * 4 = 256 bytes of opaque white. Text
  // without the prefix is refused; after the prefix a number must follow, because std::stoi throws
  // on anything else.
  bool Decode(std::span<const uint8_t> bytes, eng::Image& out) override {
    std::string text(bytes.begin(), bytes.end());
    if (!text.starts_with("IMG ")) return false;
    out.width = std::stoi(text.substr(4));
    out.height = 1;
    out.rgba.assign(static_cast<size_t>(out.width) * 4, 255);
    return true;
  }
  bool WritePng(const eng::Image&, const char*) override { return false; }
};

// Load reads a clip, Play starts a voice from it, and Update moves the voices on, so time passes
// only as a test asks. The device shares ownership of each voice, which lets a test inspect one
// after the game has let go of it.
class FakeAudioDevice : public eng::AudioDevice {
 public:
  struct Clip : eng::AudioClip {
    std::string name;
    double length = 0;
    double Length() const override { return length; }
    const std::string& Name() const override { return name; }
  };
  struct FakeVoice : eng::Voice {
    std::string name;
    double length = 0, position = 0;
    float volume = 1;
    bool loop = false, stream = false, playing = true;
    bool Playing() const override { return playing; }
    void SetVolume(float v) override { volume = v; }
    float Volume() const override { return volume; }
    double Position() const override { return position; }
    void Stop() override { playing = false; }
    // Ignored: Update goes on moving the position of a voice after this call.
    void Pause(bool) override {}
  };

  // Null when the file cannot be opened or does not begin with a number. The name is the file name
  // without its extension, and Of searches by it.
  std::shared_ptr<eng::AudioClip> Load(const std::filesystem::path& file) override {
    std::ifstream in(file);
    double length = 0;
    if (!(in >> length)) return nullptr;
    auto clip = std::make_shared<Clip>();
    clip->name = file.stem().string();
    clip->length = length;
    return clip;
  }
  std::shared_ptr<eng::Voice> Play(const std::shared_ptr<eng::AudioClip>& clip, float volume,
                                   bool loop, double start, bool stream) override {
    auto v = std::make_shared<FakeVoice>();
    v->name = clip->Name();
    v->length = clip->Length();
    v->position = start;
    v->volume = volume;
    v->loop = loop;
    v->stream = stream;
    voices.push_back(v);
    return v;
  }
  // A voice of length 2 at 1.5 ends on a step of 0.6, with its position left at 2.1. A looping
  // voice plays on and its position is not wrapped, so it can exceed the length.
  void Update(double seconds) override {
    for (auto& v : voices) {
      if (!v->playing) continue;
      v->position += seconds;
      if (v->position >= v->length && !v->loop) v->playing = false;
    }
  }
  bool Silent() const override { return true; }

  // The voices started so far, oldest first, and those of one clip.
  std::vector<std::shared_ptr<FakeVoice>> voices;
  // Ended voices are included, so the size tells how often a clip was started.
  std::vector<std::shared_ptr<FakeVoice>> Of(const std::string& name) const {
    std::vector<std::shared_ptr<FakeVoice>> out;
    for (auto& v : voices)
      if (v->name == name) out.push_back(v);
    return out;
  }
};

// Creates the parent directories first, as a stream does not. The temporary stream closes at the
// end of the statement, so the text can be read on return.
inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

using vtest::WriteZip;
