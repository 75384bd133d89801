// A picture on the GPU. A texture made from a file reads and uploads its pixels the first time
// it is drawn, and frees the GPU's copy when the last sprite that uses it goes.
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/graphics.h"
#include "engine/platform/image.h"

namespace eng {

class Texture {
 public:
  // A texture of the picture file `file`, uploaded on first use. `width`/`height` may be 0 when
  // not known before decoding.
  Texture(GraphicsDevice* gpu, ImageDecoder* decoder, std::filesystem::path file, int width,
          int height);
  // A texture of pixels already in memory (text, tests); uploaded on first use.
  Texture(GraphicsDevice* gpu, Image pixels, TextureOptions options = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // The GPU texture, loading it now if needed; 0 without a device or when the file is bad. After
  // a Prefetch it never waits: it is 0 while the worker decodes, so that the picture is left out
  // of the frames until it is ready, and then it uploads.
  TextureId Id();
  // Reads and decodes the file on a worker thread, so that the frame that first draws the picture
  // does not pay for it. Does nothing for a texture that is loaded, pending or made from pixels.
  void Prefetch();
  // Waits for a decode on a worker to finish (the driver does between frames, so that its runs do
  // not depend on the machine's speed).
  void FinishDecode() const;
  // Whether Id() would give the texture now: loaded, or a prefetch has finished decoding.
  bool decoded() const;
  bool loaded() const { return id_ != 0; }
  // The file was no picture or the GPU refused it: it will never load.
  bool failed() const { return failed_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::filesystem::path& file() const { return file_; }
  // Replaces a region of a texture made from pixels (the glyph atlas grows this way).
  void Update(int x, int y, int width, int height, const uint8_t* rgba);

 private:
  GraphicsDevice* gpu_;
  ImageDecoder* decoder_ = nullptr;
  std::filesystem::path file_;
  Image pixels_;
  TextureOptions options_;
  int width_ = 0, height_ = 0;
  TextureId id_ = 0;
  bool failed_ = false;
  std::future<std::optional<Image>> pending_;
};

// Reads a whole file; empty when it cannot be read.
std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& file);

}  // namespace eng
