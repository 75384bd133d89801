/*
 * Percent-escapes text byte by byte, so a space becomes %20 and a UTF-8 é becomes %C3%A9.
 */
#include "engine/core/url.h"

#include <cctype>

namespace eng {

std::string EscapeUrlComponent(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Unsigned, because std::isalnum is undefined for negative values and `c >> 4` must stay within
  // 0..15.
  for (unsigned char c : value) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace eng
