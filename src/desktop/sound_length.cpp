/*
 * Works out a sound's duration from the fields of its container, without decoding any audio.
 * SoundLength loads the whole file and picks a parser by the opening bytes, and the parsers return
 * empty when a field they need is missing. The little-endian helpers read byte by byte, so
 * alignment and host byte order don't matter, but they check no bounds; their callers do.
 */
#include "desktop/sound_length.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "desktop/atomic_file.h"

namespace desk {
namespace {

uint32_t Le32(const char* p) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
  return v;
}
uint64_t Le64(const char* p) {
  return Le32(p) | (static_cast<uint64_t>(Le32(p + 4)) << 32);
}
uint16_t Le16(const char* p) {
  return static_cast<uint16_t>(static_cast<unsigned char>(p[0]) |
                               (static_cast<unsigned char>(p[1]) << 8));
}

std::optional<double> OggLength(const std::string& d) {
  // The identification header follows the first page header: "\x01vorbis", version, channels,
  // then the sample rate.
  auto id = d.find("\x01vorbis");
  if (id == std::string::npos || id + 16 > d.size()) return std::nullopt;
  const uint32_t rate = Le32(d.data() + id + 12);
  if (rate == 0) return std::nullopt;
  // The last page's granule position counts the samples of the whole stream.
  for (size_t at = d.rfind("OggS"); at != std::string::npos && at > 0;
       at = d.rfind("OggS", at - 1)) {
    // The granule position fills bytes 6 to 13 of a page header, so a match too near the end is
    // passed over for an earlier one.
    if (at + 14 > d.size()) continue;
    const uint64_t granule = Le64(d.data() + at + 6);
    // All ones means that no packet ends on this page. Otherwise 441000 samples at a rate of 44100
    // give 10 seconds.
    if (granule != ~uint64_t{0}) return static_cast<double>(granule) / rate;
  }
  return std::nullopt;
}

std::optional<double> WavLength(const std::string& d) {
  uint32_t byteRate = 0;
  for (size_t at = 12; at + 8 <= d.size();) {
    const uint32_t size = Le32(d.data() + at + 4);
    if (d.compare(at, 4, "fmt ") == 0 && at + 20 <= d.size()) {
      // Eight bytes of chunk header, then format, channels and sample rate, put the byte rate at
      // offset 16.
      byteRate = Le32(d.data() + at + 16);
      if (Le16(d.data() + at + 8) != 1) return std::nullopt;  // PCM only
    } else if (d.compare(at, 4, "data") == 0) {
      if (byteRate == 0) return std::nullopt;
      // The stated size can exceed what the file holds, so only bytes present are counted.
      const uint64_t bytes = std::min<uint64_t>(size, d.size() - at - 8);
      return static_cast<double>(bytes) / byteRate;
    }
    // An odd-sized chunk is followed by a pad byte its size leaves out: size 5 moves on by 14.
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> SoundLength(const std::filesystem::path& file) {
  std::string data;
  if (!ReadWholeFile(file, &data) || data.size() < 12) return std::nullopt;
  if (data.compare(0, 4, "OggS") == 0) return OggLength(data);
  if (data.compare(0, 4, "RIFF") == 0 && data.compare(8, 4, "WAVE") == 0) return WavLength(data);
  return std::nullopt;
}

}  // namespace desk
