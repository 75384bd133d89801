// Writing a file so that a crash or a full disk never leaves half of it: the text goes to a
// temporary file beside it, is synced, and replaces the old file in one rename.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace desk {

// False with a reason in `error` when the file could not be written; the old file then stays.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         std::string* error = nullptr);

// The whole file; false when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& file, std::string* contents);

}  // namespace desk
