// Base64 with the standard alphabet and "=" padding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base64 {
std::string Encode(std::string_view bytes);
// Empty when the text is not Base64 (white space is ignored, as line-wrapped text may hold it).
std::optional<std::string> Decode(std::string_view text);
}  // namespace base64
