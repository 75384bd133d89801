// The GLES 3 implementation of the engine's GraphicsDevice. It needs a current GLES 3 context
// with a stencil buffer (see Window); one shader program serves every material.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/platform/graphics.h"

namespace desk {

class GlDevice final : public eng::GraphicsDevice {
 public:
  // Null with the reason when the context lacks what the engine needs.
  static std::unique_ptr<GlDevice> Create(std::string* error);
  ~GlDevice() override;

  eng::TextureId CreateTexture(int width, int height, const uint8_t* rgba,
                               eng::TextureOptions options) override;
  void UpdateTexture(eng::TextureId texture, int x, int y, int width, int height,
                     const uint8_t* rgba) override;
  void DestroyTexture(eng::TextureId texture) override;
  eng::TextureId CreateRenderTarget(int width, int height) override;
  void SetRenderTarget(eng::TextureId target) override;
  void BeginFrame(int width, int height, float r, float g, float b, float a) override;
  void ClearStencil() override;
  void Draw(const eng::DrawCommand& command) override;
  void Present() override {}
  bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) override;
  int MaxTextureSize() const override { return maxTexture_; }

  int liveTextures() const { return static_cast<int>(textures_.size()); }

 private:
  GlDevice() = default;
  bool Init(std::string* error);

  struct Texture {
    unsigned name = 0;
    unsigned framebuffer = 0;  // render targets only
    unsigned depthStencil = 0;
    int width = 0, height = 0;
  };
  std::unordered_map<eng::TextureId, Texture> textures_;
  eng::TextureId nextId_ = 1;
  eng::TextureId white_ = 0;
  eng::TextureId target_ = 0;
  unsigned program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0;
  int uViewport_ = -1, uFlip_ = -1, uKind_ = -1, uParam_ = -1, uBounds_ = -1, uTexel_ = -1;
  int viewW_ = 1, viewH_ = 1;
  int maxTexture_ = 2048;
};

}  // namespace desk
