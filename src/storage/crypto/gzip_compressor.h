// gzip streams (RFC 1952) of texts and bytes. Inflating stops at a size bound, so a small hostile
// stream cannot fill the memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class GZipCompressor {
 public:
  static constexpr size_t kDefaultLimit = 64u << 20;
  static std::string Compress(std::string_view raw);
  // The inflated bytes; nothing when the data is no gzip stream, is cut short or inflates past
  // `limit` bytes.
  static std::optional<std::string> DecompressToByte(std::string_view compressed,
                                                     size_t limit = kDefaultLimit);
  static std::optional<std::string> Decompress(std::string_view compressed,
                                               size_t limit = kDefaultLimit) {
    return DecompressToByte(compressed, limit);
  }
  static bool IsGzip(std::string_view data) {
    return data.size() >= 2 && static_cast<unsigned char>(data[0]) == 0x1f &&
           static_cast<unsigned char>(data[1]) == 0x8b;
  }
};
