// The GPU as the engine sees it: textures made from RGBA pixels, batches of indexed triangles
// drawn with a material, a blend mode, a scissor rectangle and a stencil state, offscreen render
// targets, and reading the frame back for screenshots. The desktop host implements it with
// GLES 3; tests draw through the same device offscreen.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace eng {

using TextureId = uint32_t;  // 0 is no texture (draws white)

// Vertices are in pixels of the current target, origin at the top left, y down.
struct Vertex {
  float x, y;
  float u, v;
  uint8_t r, g, b, a;  // straight alpha; multiplied with the texture
};

enum class MaterialKind : uint8_t {
  Normal,
  Sepia,       // the texture's colour toned to sepia
  Blur,        // a box blur of `param` texels, sampled inside `uvBounds`
  AlphaCutoff  // discards texels whose alpha is at or below `param` (mask shapes)
};

enum class BlendMode : uint8_t { Alpha, Additive, None };

// How a batch uses the stencil buffer. Masks write, masked things test.
enum class StencilMode : uint8_t {
  Off,
  Write,      // sets the stencil to `ref` where a fragment survives; no colour is written
  Equal,      // draws where the stencil equals `ref`
  NotEqual,   // draws where the stencil differs from `ref`
  Increment,  // adds 1 where the stencil equals `ref` (nested masks); no colour
  Decrement   // subtracts 1 where the stencil equals `ref`; no colour
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;  // from the top left
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct DrawCommand {
  TextureId texture = 0;
  MaterialKind material = MaterialKind::Normal;
  float param = 0;
  float uvBounds[4] = {0, 0, 1, 1};  // u0, v0, u1, v1 for Blur
  BlendMode blend = BlendMode::Alpha;
  std::optional<PixelRect> scissor;
  StencilMode stencil = StencilMode::Off;
  uint8_t stencilRef = 0;
  std::span<const Vertex> vertices;
  std::span<const uint16_t> indices;
};

struct TextureOptions {
  bool smooth = true;   // linear filtering; false for pixel-exact glyphs
  bool repeat = false;  // wrap instead of clamping
};

class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;

  // Creates a texture of `width` x `height` RGBA pixels (rows from the top); `rgba` may be null
  // for a texture filled later. Returns 0 when the GPU refuses.
  virtual TextureId CreateTexture(int width, int height, const uint8_t* rgba,
                                  TextureOptions options = {}) = 0;
  virtual void UpdateTexture(TextureId texture, int x, int y, int width, int height,
                             const uint8_t* rgba) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;

  // An offscreen target whose colour can be used as a texture; 0 when refused.
  virtual TextureId CreateRenderTarget(int width, int height) = 0;
  // Draws go to this target from now on; 0 is the screen.
  virtual void SetRenderTarget(TextureId target) = 0;

  // Starts a frame on the current target: clears colour and stencil.
  virtual void BeginFrame(int width, int height, float r, float g, float b, float a) = 0;
  virtual void ClearStencil() = 0;
  virtual void Draw(const DrawCommand& command) = 0;
  // Shows the frame (a no-op offscreen).
  virtual void Present() = 0;
  // The current target's pixels, RGBA rows from the top.
  virtual bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) = 0;

  virtual int MaxTextureSize() const = 0;
};

}  // namespace eng
