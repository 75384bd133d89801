// The bytes of a save file: written as a byte-order mark, one compact JSON object
// {"keys":[...],"values":[...]} and a line feed; read also in the two older forms (Base64 of its
// gzip stream, Base64 of its encryption under the fixed-key cipher).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "storage/save/save_table.h"

namespace save_file_codec {
std::string Encode(const SaveTable& table);
// Nothing when the bytes are in none of the three forms (empty, cut short, damaged).
std::optional<SaveTable> Decode(std::string_view bytes);
}  // namespace save_file_codec
