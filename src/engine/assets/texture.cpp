/*
 * Holds a picture as a file path or as pixels and creates its GPU copy on the first Id() that can.
 * Prefetch moves reading and decoding to a worker, but the upload stays in Id(), on the caller's
 * thread. The destructor releases the GPU copy.
 */
#include "engine/assets/texture.h"

#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace eng {

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Texture::Texture(GraphicsDevice* gpu, ImageDecoder* decoder, std::filesystem::path file, int width,
                 int height)
    : gpu_(gpu), decoder_(decoder), file_(std::move(file)), width_(width), height_(height) {}

Texture::Texture(GraphicsDevice* gpu, Image pixels, TextureOptions options)
    : gpu_(gpu), pixels_(std::move(pixels)), options_(options) {
  // The size comes from pixels_, because the parameter has already been moved from.
  width_ = pixels_.width;
  height_ = pixels_.height;
}

Texture::~Texture() {
  if (id_ && gpu_) gpu_->DestroyTexture(id_);
}

namespace {
std::optional<Image> ReadPicture(ImageDecoder* decoder, const std::filesystem::path& file) {
  Image image;
  auto bytes = ReadFileBytes(file);
  if (!decoder || !decoder->Decode(bytes, image)) return std::nullopt;
  return image;
}
}  // namespace

void Texture::Prefetch() {
  if (id_ || failed_ || !gpu_ || file_.empty() || pending_.valid()) return;
  // The worker gets its own copies of the decoder pointer and the path, so it never touches this
  // object. The decoder itself must live until the work ends.
  pending_ = std::async(std::launch::async, ReadPicture, decoder_, file_);
}

void Texture::FinishDecode() const {
  if (pending_.valid()) pending_.wait();
}

bool Texture::decoded() const {
  if (id_ || failed_) return true;
  return pending_.valid() &&
         pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

TextureId Texture::Id() {
  if (id_ || failed_ || !gpu_) return id_;
  if (pending_.valid() && !decoded()) return 0;
  if (!file_.empty()) {
    // get() empties pending_, so a decoded picture is taken once. Without a prefetch the file is
    // read and decoded right here, and the caller waits.
    std::optional<Image> read = pending_.valid() ? pending_.get() : ReadPicture(decoder_, file_);
    if (!read) {
      // Remembering the failure keeps later calls from reading the file and logging again each
      // frame.
      failed_ = true;
      LogError("not a picture: " + file_.string());
      return 0;
    }
    Image& image = *read;
    width_ = image.width;
    height_ = image.height;
    id_ = gpu_->CreateTexture(image.width, image.height, image.rgba.data(), options_);
  } else {
    id_ = gpu_->CreateTexture(pixels_.width, pixels_.height,
                              pixels_.rgba.empty() ? nullptr : pixels_.rgba.data(), options_);
  }
  if (!id_) {
    failed_ = true;
    LogError("the GPU refused a texture of " + std::to_string(width_) + "x" +
             std::to_string(height_) + (file_.empty() ? "" : " (" + file_.string() + ")"));
  }
  return id_;
}

void Texture::Update(int x, int y, int width, int height, const uint8_t* rgba) {
  if (file_.empty() && x >= 0 && y >= 0 && x + width <= width_ && y + height <= height_ &&
      !pixels_.rgba.empty()) {
    // The copy in memory is changed too, so an upload that comes later includes the region. For a
    // 2x2 region at (3, 1) in a texture 8 wide, the rows start at bytes (8 + 3) * 4 = 44 and (16 +
    // 3) * 4 = 76.
    for (int row = 0; row < height; ++row)
      std::copy(rgba + static_cast<size_t>(row) * width * 4,
                rgba + static_cast<size_t>(row + 1) * width * 4,
                pixels_.rgba.begin() + (static_cast<size_t>(y + row) * width_ + x) * 4);
  }
  if (id_ && gpu_) gpu_->UpdateTexture(id_, x, y, width, height, rgba);
}

}  // namespace eng
