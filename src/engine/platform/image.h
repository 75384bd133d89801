// Decoding pictures: PNG or JPEG bytes to straight-alpha RGBA pixels. The host supplies it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace eng {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows from the top
};

class ImageDecoder {
 public:
  virtual ~ImageDecoder() = default;
  // False for bytes that are no picture; `out` is then left empty.
  virtual bool Decode(std::span<const uint8_t> bytes, Image& out) = 0;
  // Writes a PNG file, for screenshots and the share sheet.
  virtual bool WritePng(const Image& image, const char* path) = 0;
};

}  // namespace eng
