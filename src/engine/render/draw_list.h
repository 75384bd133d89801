// What one frame draws, before sorting: meshes in layout units (origin at the screen's centre,
// y up) with their sort key and drawing state. Sprite renderers, particles and UI canvases add
// to it; the renderer sorts it into drawing order, cuts sprite masks in and batches it.
//
// Drawing order, back to front: sorting layer (Default, Event, UI, Dialog), order in layer,
// then larger z before smaller z (smaller z is in front), then the order things were added in,
// which is hierarchy order. A sorting group sorts everything under it as one thing at the
// group's place, and by the members' own keys inside.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/platform/graphics.h"

namespace eng {

class Texture;

enum class SortingLayer { Default = 0, Event = 1, UI = 2, Dialog = 3 };
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

struct SortKey {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;
  float z = 0;
};

// Where a layer and order fall in drawing order, for comparing with a mask's range.
inline long long SortValue(SortingLayer layer, int order) {
  return static_cast<long long>(layer) * (1LL << 32) + order;
}

struct DrawState {
  Texture* texture = nullptr;  // null draws white
  MaterialKind material = MaterialKind::Normal;
  float param = 0;  // blur radius in texels, or alpha cutoff
  float uvBounds[4] = {0, 0, 1, 1};
  BlendMode blend = BlendMode::Alpha;
  std::optional<Rect> clip;  // layout units; nothing outside it is drawn
  // The UI's own nested masks (stencil levels); sprite masks are handled by the renderer.
  StencilMode stencil = StencilMode::Off;
  uint8_t stencilRef = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;
  // Moves each quad (four vertices) onto whole screen pixels, so glyphs drawn one texel per
  // pixel stay sharp.
  bool snapToPixels = false;
};

// A sprite mask's shape and the sorting range it affects.
struct MaskShape {
  Texture* texture = nullptr;
  float cutoff = 0.2f;
  bool customRange = false;
  long long front = 0, back = 0;  // affects sort values in (back, front]
  std::vector<Vertex> vertices;   // layout units
  std::vector<uint16_t> indices;
};

class DrawList {
 public:
  struct Item {
    SortKey outer, inner;
    uint32_t seq = 0;
    uint32_t groupSeq = 0;  // keeps one group's members together
    DrawState state;
    uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  };

  void Clear();
  // Adds a mesh; indices count from its own first vertex. Things that cannot be seen (every
  // vertex clear, or outside the view) are dropped.
  void Add(const SortKey& key, const DrawState& state, std::span<const Vertex> vertices,
           std::span<const uint16_t> indices);
  // Adds a rectangle: corners in layout units lower left, upper left, upper right, lower right;
  // uv as u0, v0 (top left), u1, v1.
  void AddQuad(const SortKey& key, const DrawState& state, const Vec2 corners[4], const float uv[4],
               Color color);
  void AddMask(MaskShape mask) { masks_.push_back(std::move(mask)); }

  // While set, what is added sorts as one thing at this key (a sorting group).
  void SetGroup(std::optional<SortKey> group) {
    group_ = group;
    groupSeq_ = static_cast<uint32_t>(items_.size());
  }
  std::optional<SortKey> group() const { return group_; }
  // The visible rectangle in layout units; things wholly outside it are dropped.
  void SetView(Rect view) { view_ = view; }
  Rect view() const { return view_; }

  const std::vector<Item>& items() const { return items_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<uint16_t>& indices() const { return indices_; }
  const std::vector<MaskShape>& masks() const { return masks_; }
  // Items in drawing order.
  std::vector<const Item*> Sorted() const;

 private:
  std::vector<Item> items_;
  std::vector<Vertex> vertices_;
  std::vector<uint16_t> indices_;
  std::vector<MaskShape> masks_;
  std::optional<SortKey> group_;
  uint32_t groupSeq_ = 0;
  Rect view_{-1e9f, -1e9f, 2e9f, 2e9f};
};

// Packs a colour for a vertex.
inline Vertex MakeVertex(Vec2 p, float u, float v, Color c) {
  auto ch = [](float x) { return static_cast<uint8_t>(std::lround(Clamp01(x) * 255.f)); };
  return {p.x, p.y, u, v, ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

}  // namespace eng

ENG_ENUM(eng::SortingLayer, Default, Event, UI, Dialog)
ENG_ENUM(eng::MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask)
ENG_ENUM(eng::BlendMode, Alpha, Additive, None)
