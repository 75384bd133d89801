// The length of an Ogg Vorbis or WAV file read from its headers, so that a silent device (no
// sound card, or the driver's virtual clock) still lets each sound end when it would have.
#pragma once

#include <filesystem>
#include <optional>

namespace desk {

// Seconds; empty when the file is neither a readable Ogg Vorbis nor a PCM WAV file.
std::optional<double> SoundLength(const std::filesystem::path& file);

}  // namespace desk
