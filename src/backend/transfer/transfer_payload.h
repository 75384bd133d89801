// The save as it travels between devices: every save file in one zip archive, gzipped and written
// as Base64 text. Decoding checks the whole payload in memory, so that nothing on the device is
// touched for a payload that is damaged, cut short or not a save of this game.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "storage/save/save_key.h"

class SaveManager;

namespace transfer {

// One save file of a received payload: its file and its bytes, already known to decode.
struct ReceivedFile {
  SaveKey::SaveFileName file;
  std::string bytes;
};
using ReceivedSave = std::vector<ReceivedFile>;

// Base64 of the gzip stream of the archive bytes.
std::string EncodePayload(std::string_view archiveBytes);

// The save files of a payload in the order of the save store, or nothing (with a log line) when
// the text is no Base64, the stream no gzip, the archive damaged, an entry unknown, too large or
// no save file, or when the player or _dammy file is missing.
std::optional<ReceivedSave> DecodePayload(std::string_view payload, const SaveManager& saves);

}  // namespace transfer
