// Picture decoding and PNG writing with SDL2_image, for the engine's ImageDecoder.
#pragma once

#include "engine/platform/image.h"

namespace desk {

class SdlImageDecoder final : public eng::ImageDecoder {
 public:
  bool Decode(std::span<const uint8_t> bytes, eng::Image& out) override;
  bool WritePng(const eng::Image& image, const char* path) override;
};

}  // namespace desk
