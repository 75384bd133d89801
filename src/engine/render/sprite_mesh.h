// Meshes of a sprite over a rectangle: whole, nine-sliced (corners kept, edges and centre
// stretched) and filled (a horizontal, vertical or radial share of it). Sprite renderers and
// UI images build their vertices with these.
#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/platform/graphics.h"

namespace eng {

struct SpriteMesh {
  std::vector<Vertex> vertices;
  std::vector<uint16_t> indices;
  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

struct MeshOptions {
  Affine toWorld;
  Color color;
  bool flipX = false, flipY = false;
  // Layout units per sprite pixel: 1 / ppu for sprite renderers, 100 / ppu under a canvas.
  float unitsPerPixel = 0.01f;
};

// `rect` is in the local space of `toWorld`. A null sprite fills the rectangle in white.
void AppendSimple(SpriteMesh& out, const Sprite* sprite, Rect rect, const MeshOptions& options);
void AppendSliced(SpriteMesh& out, const Sprite* sprite, Rect rect, const MeshOptions& options);
// `amount` 0..1; `origin` 0 fills from the left (bottom; for radial, from the top clockwise),
// 1 from the other side.
void AppendFilled(SpriteMesh& out, const Sprite* sprite, Rect rect, const MeshOptions& options,
                  FillMethod method, float amount, int origin = 0);

}  // namespace eng

ENG_ENUM(eng::FillMethod, Horizontal, Vertical, Radial360)
