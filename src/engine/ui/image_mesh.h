// The shapes an image is drawn in: simple, nine-sliced, tiled and filled (horizontal, vertical,
// radial over 90, 180 or 360 degrees). Plain functions of the rectangle and the sprite's measures.
#pragma once

#include "engine/core/enum.h"
#include "engine/ui/ui_mesh.h"

namespace eng::ui {

// What the image needs to know of a sprite.
struct SpriteMetrics {
  Vec2 sizePixels{};  // the sprite's rectangle in the texture, in pixels
  float pixelsPerUnit = 100;
  float border[4] = {0, 0, 0, 0};  // left, bottom, right, top, in pixels
  Rect uv{0, 0, 1, 1};             // texture coordinates of the lower left corner and extent
  // The size the image takes with SetNativeSize: size x 100 / ppu.
  Vec2 NativeSize() const {
    return {sizePixels.x * 100 / pixelsPerUnit, sizePixels.y * 100 / pixelsPerUnit};
  }
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

struct FillSpec {
  FillMethod method = FillMethod::Radial360;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: the corner 0 lower left,
  // 1 upper left, 2 upper right, 3 lower right. Radial180: the edge 0 bottom, 1 left, 2 top,
  // 3 right. Radial360: where it starts, 0 bottom, 1 right, 2 top, 3 left.
  int origin = 0;
  float amount = 1;
  bool clockwise = true;
};

// The rectangle the sprite takes inside `rect` when its aspect is kept, placed by the pivot.
Rect PreserveAspect(const Rect& rect, Vec2 spriteSize);

void BuildSimple(UiMesh& out, const Rect& rect, const SpriteMetrics& s, Color c);
void BuildSliced(UiMesh& out, const Rect& rect, const SpriteMetrics& s, Color c, bool fillCenter);
void BuildTiled(UiMesh& out, const Rect& rect, const SpriteMetrics& s, Color c);
void BuildFilled(UiMesh& out, const Rect& rect, const SpriteMetrics& s, Color c,
                 const FillSpec& fill);

}  // namespace eng::ui

ENG_ENUM(eng::ui::ImageType, Simple, Sliced, Tiled, Filled)
ENG_ENUM(eng::ui::FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)
