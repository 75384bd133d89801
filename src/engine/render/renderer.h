// Draws a frame: walks the scenes' active objects in hierarchy order, lets every drawable
// component (sprite renderers, masks, particles, UI canvases) add to the draw list, sorts it,
// cuts sprite masks in with the stencil buffer and sends batches of one texture and state to
// the GPU. A frame that would draw exactly what the last one drew is not drawn again.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace eng {

class Object;

// A component that shows something. Components inherit this beside Component.
class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual void Collect(DrawList& list) = 0;
  // True when Collect also covered the object's children (a canvas draws its own tree).
  virtual bool CollectsChildren() const { return false; }
};

class Renderer {
 public:
  static constexpr float kCanvasWidth = 1126;  // layout units across the screen

  static Renderer& Current();  // the running engine's

  void SetScreen(int widthPixels, int heightPixels);
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  // Pixels per layout unit: text is rasterised at this scale to stay sharp.
  float pixelsPerUnit() const { return width_ / kCanvasWidth; }
  // The visible area in layout units (origin at the centre, y up).
  Rect view() const;
  Vec2 ScreenToWorld(Vec2 pixels) const;
  Vec2 WorldToScreen(Vec2 world) const;

  // Starts collecting a new frame.
  void Begin();
  // Adds what the active objects under these roots show, depth first.
  void Collect(std::span<Object* const> roots);
  DrawList& list() { return list_; }
  // Draws what was collected. False (and nothing drawn) when it equals the last frame drawn
  // and not `force`.
  bool Draw(GraphicsDevice& gpu, bool force = false);

  int drawCalls() const { return drawCalls_; }
  double drawMilliseconds() const { return drawMs_; }
  Color clearColor{0, 0, 0, 1};

 private:
  struct Batch {
    DrawState state;
    TextureId texture = 0;
    std::vector<uint16_t> masks;  // indices into the list's masks
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
  };
  void CollectObject(Object& object);
  void BuildBatches();
  uint64_t Hash() const;
  void Submit(GraphicsDevice& gpu);
  Vertex ToPixels(Vertex v) const;
  std::optional<PixelRect> ToPixels(const std::optional<Rect>& clip) const;

  int width_ = 563, height_ = 1218;
  DrawList list_;
  std::vector<Batch> batches_;
  uint64_t lastHash_ = 0;
  bool drawnOnce_ = false;
  int drawCalls_ = 0;
  double drawMs_ = 0;
};

}  // namespace eng
