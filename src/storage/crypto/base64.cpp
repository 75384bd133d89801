/*
 * Converts between bytes and Base64 text, three bytes to four symbols. Encode packs each group
 * into a 24-bit number, and Decode shifts six bits per symbol into an accumulator and takes a byte
 * out whenever eight are there.
 */
#include "storage/crypto/base64.h"

#include <array>
#include <cstdint>

namespace base64 {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Built at compile time as the inverse of kAlphabet: 'A' gives 0, '/' gives 63, and characters
// outside it give -1.
constexpr std::array<int8_t, 256> MakeTable() {
  std::array<int8_t, 256> t{};
  for (auto& v : t) v = -1;
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  return t;
}
constexpr auto kTable = MakeTable();
}  // namespace

std::string Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    uint32_t n = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8) | uint8_t(bytes[i + 2]);
    out += kAlphabet[n >> 18];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  // One or two bytes are left over: "M" becomes "TQ==" and "Ma" becomes "TWE=".
  if (size_t rest = bytes.size() - i) {
    uint32_t n = uint8_t(bytes[i]) << 16;
    if (rest == 2) n |= uint8_t(bytes[i + 1]) << 8;
    out += kAlphabet[n >> 18];
    out += kAlphabet[(n >> 12) & 63];
    out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::string> Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 3 / 4);
  uint32_t acc = 0;
  int bits = 0, symbols = 0, padding = 0;
  for (char c : text) {
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    if (c == '=') {
      ++padding;
      ++symbols;
      continue;
    }
    if (padding) return std::nullopt;  // data after padding
    // NOLINTNEXTLINE(bugprone-signed-char-misuse): the table is signed for its -1, "not base64"
    int v = kTable[static_cast<unsigned char>(c)];
    if (v < 0) return std::nullopt;
    // Old bits fall off the top of the unsigned value harmlessly, since at most 12 are still
    // unread.
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    ++symbols;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((acc >> bits) & 0xff);
    }
  }
  // "=" counts as a symbol, so "TQ==" passes and "TQ" is refused. Empty text gives an empty
  // string, not nothing.
  if (symbols % 4 != 0 || padding > 2) return std::nullopt;
  return out;
}
}  // namespace base64
