/*
 * Turns pairs of hex digits, in either case, into channels from 0 to 1, collecting them in a local
 * array so that a bad digit leaves the caller's colour untouched.
 */
#include "engine/core/hex_color.h"

namespace eng {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool ParseHexColor(std::string_view digits, Color& out) {
  if (digits.size() != 6 && digits.size() != 8) return false;
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < digits.size(); i += 2) {
    int hi = HexDigit(digits[i]), lo = HexDigit(digits[i + 1]);
    if (hi < 0 || lo < 0) return false;
    // "80" is 8 * 16 + 0 = 128, about 0.502.
    c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

}  // namespace eng
