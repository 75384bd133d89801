/*
 * Turns the components of an object tree into one frame on the GPU. The caller sets the screen
 * size, calls Begin, then Collect with its roots, then Draw. Collecting fills the draw list in
 * layout units; Draw turns the sorted list into batches of pixel vertices, hashes them and stops
 * there if the hash equals that of the last drawn frame. Otherwise it submits the batches in
 * order, writing sprite masks into the stencil buffer ahead of the batches they cut. Batches name
 * masks by index into the draw list, so the list must not change until Draw returns.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/assets/texture.h"
#include "engine/core/engine.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/object.h"

namespace eng {
namespace {

bool SameState(const DrawState& a, const DrawState& b) {
  // The has_value comparison comes first, so b.clip is read only when both clips are set.
  bool sameClip = a.clip.has_value() == b.clip.has_value() &&
                  (!a.clip || (a.clip->x == b.clip->x && a.clip->y == b.clip->y &&
                               a.clip->width == b.clip->width && a.clip->height == b.clip->height));
  // uvBounds counts for Blur alone, so other materials still join when their bounds differ.
  bool sameBounds =
      a.material != MaterialKind::Blur ||
      std::equal(std::begin(a.uvBounds), std::end(a.uvBounds), std::begin(b.uvBounds));
  return a.texture == b.texture && a.material == b.material && a.param == b.param &&
         a.blend == b.blend && sameClip && sameBounds && a.stencil == b.stencil &&
         a.stencilRef == b.stencilRef && a.maskInteraction == b.maskInteraction &&
         a.snapToPixels == b.snapToPixels;
}

// Running hash that xors in a byte and then multiplies, so the order of the bytes matters. Value
// reads the raw bytes of an object, so it suits types without padding.
struct Fnv {
  uint64_t h = 1469598103934665603ULL;
  void Bytes(const void* p, size_t n) {
    auto* b = static_cast<const uint8_t*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ULL;
  }
  template <class T>
  void Value(const T& v) {
    // NOLINTNEXTLINE(bugprone-sizeof-expression): a texture pointer is hashed as the address
    Bytes(&v, sizeof v);
  }
};

}  // namespace

Renderer& Renderer::Current() {
  return Engine::Current().Global<Renderer>();
}

void Renderer::SetScreen(int widthPixels, int heightPixels) {
  // At least one pixel, so that pixelsPerUnit is above zero for the divisions in view and
  // ScreenToWorld.
  width_ = std::max(widthPixels, 1);
  height_ = std::max(heightPixels, 1);
}

Rect Renderer::view() const {
  // At 563 by 1218 pixels the scale is 0.5, which gives a view of 1126 by 2436 units starting at
  // (-563, -1218).
  float s = pixelsPerUnit();
  float w = width_ / s, h = height_ / s;
  return {-w / 2, -h / 2, w, h};
}

Vec2 Renderer::ScreenToWorld(Vec2 p) const {
  float s = pixelsPerUnit();
  // Screen y runs down and world y runs up, hence the swapped subtraction: at 563 by 1218, pixel
  // (0, 0) is world (-563, 1218).
  return {(p.x - width_ / 2.f) / s, (height_ / 2.f - p.y) / s};
}

Vec2 Renderer::WorldToScreen(Vec2 w) const {
  float s = pixelsPerUnit();
  return {width_ / 2.f + w.x * s, height_ / 2.f - w.y * s};
}

void Renderer::Begin() {
  list_.Clear();
  // The view is taken from the size at this moment, so a new screen size has to be set before
  // Begin.
  list_.SetView(view());
}

void Renderer::Collect(std::span<Object* const> roots) {
  for (Object* root : roots)
    if (root) CollectObject(*root);
}

void Renderer::CollectObject(Object& object) {
  // Returning here also leaves out the whole subtree.
  if (!object.activeSelf() || object.destroyed()) return;
  auto outerGroup = list_.group();
  auto* group = object.GetComponent<SortingGroup>();
  // Only the outermost enabled group takes effect; a group nested in another leaves the outer key
  // in place.
  bool grouping = group && group->enabled() && !outerGroup;
  if (grouping) list_.SetGroup(group->Key());
  bool childrenDone = false;
  for (auto& c : object.components()) {
    if (!c->enabled()) continue;
    if (auto* d = dynamic_cast<Drawable*>(c.get())) {
      d->Collect(list_);
      // One drawable that covers the children is enough to stop the walk below from adding them a
      // second time.
      childrenDone |= d->CollectsChildren();
    }
  }
  if (!childrenDone)
    for (Object* child : object.children())
      if (child) CollectObject(*child);
  // Put back so that the siblings visited next do not sort under this group.
  if (grouping) list_.SetGroup(outerGroup);
}

void Renderer::BuildBatches() {
  batches_.clear();
  const auto& masks = list_.masks();
  const auto& verts = list_.vertices();
  const auto& idx = list_.indices();
  std::vector<uint16_t> maskSet;
  for (const DrawList::Item* item : list_.Sorted()) {
    maskSet.clear();
    // Gathers the masks that apply to this item, in ascending index order, so equal sets compare
    // equal as vectors. The back bound is exclusive and the front inclusive: with back 10 and
    // front 20, a value of 10 is not masked and 20 is.
    if (item->state.maskInteraction != MaskInteraction::None) {
      long long value = SortValue(item->inner.layer, item->inner.order);
      for (size_t m = 0; m < masks.size(); ++m)
        if (!masks[m].customRange || (value > masks[m].back && value <= masks[m].front))
          maskSet.push_back(static_cast<uint16_t>(m));
      // Nothing is inside no mask; everything is outside of it.
      if (maskSet.empty() && item->state.maskInteraction == MaskInteraction::VisibleInsideMask)
        continue;
    }
    TextureId tex = item->state.texture ? item->state.texture->Id() : 0;
    // A picture that would not load is left out rather than drawn as a white box.
    if (item->state.texture && !tex) continue;
    // Only the latest batch can be joined, which keeps the sorted drawing order. The vertex limit
    // keeps the rebased 16-bit indices from wrapping: 65532 vertices plus a quad would make 65536,
    // so the quad starts a new batch.
    bool join = !batches_.empty() && SameState(batches_.back().state, item->state) &&
                batches_.back().masks == maskSet &&
                batches_.back().vertices.size() + item->vertexCount <= 65535;
    if (!join) {
      batches_.push_back({item->state, tex, maskSet, {}, {}});
      if (maskSet.empty()) batches_.back().state.maskInteraction = MaskInteraction::None;
    }
    Batch& b = batches_.back();
    auto base = static_cast<uint16_t>(b.vertices.size());
    for (uint32_t i = 0; i < item->vertexCount; ++i)
      b.vertices.push_back(ToPixels(verts[item->firstVertex + i]));
    // Moves each group of four vertices by the rounding offset of its first one, so the quad keeps
    // its size. A quad from x 10.3 to 15.8 shifts by -0.3 and ends at 15.5. This relies on the
    // item's vertices coming in fours.
    if (item->state.snapToPixels)
      for (size_t q = base; q + 4 <= b.vertices.size(); q += 4) {
        float dx = std::round(b.vertices[q].x) - b.vertices[q].x;
        float dy = std::round(b.vertices[q].y) - b.vertices[q].y;
        for (size_t k = q; k < q + 4; ++k) {
          b.vertices[k].x += dx;
          b.vertices[k].y += dy;
        }
      }
    // Item indices count from the item's own first vertex, so they are shifted to where its
    // vertices start in the batch.
    for (uint32_t i = 0; i < item->indexCount; ++i)
      b.indices.push_back(static_cast<uint16_t>(base + idx[item->firstIndex + i]));
  }
}

// Covers the built batches, so BuildBatches must run first. Pixel snapping needs no entry of its
// own because it already shows in the vertices. Mask vertices go in as layout units, and their
// pixel positions follow from the width and height hashed at the start.
uint64_t Renderer::Hash() const {
  Fnv f;
  f.Value(width_);
  f.Value(height_);
  f.Value(clearColor);
  for (const Batch& b : batches_) {
    f.Value(b.texture);
    f.Value(b.state.texture);
    f.Value(b.state.material);
    f.Value(b.state.param);
    f.Bytes(b.state.uvBounds, sizeof b.state.uvBounds);
    f.Value(b.state.blend);
    f.Value(b.state.stencil);
    f.Value(b.state.stencilRef);
    f.Value(b.state.maskInteraction);
    if (auto s = ToPixels(b.state.clip)) f.Value(*s);
    f.Bytes(b.vertices.data(), b.vertices.size() * sizeof(Vertex));
    f.Bytes(b.indices.data(), b.indices.size() * sizeof(uint16_t));
    for (uint16_t m : b.masks) {
      const MaskShape& mask = list_.masks()[m];
      f.Value(mask.texture);
      f.Value(mask.cutoff);
      f.Bytes(mask.vertices.data(), mask.vertices.size() * sizeof(Vertex));
    }
  }
  return f.h;
}

Vertex Renderer::ToPixels(Vertex v) const {
  Vec2 p = WorldToScreen({v.x, v.y});
  v.x = p.x;
  v.y = p.y;
  return v;
}

std::optional<PixelRect> Renderer::ToPixels(const std::optional<Rect>& clip) const {
  if (!clip) return std::nullopt;
  // The clip's top edge is yMax in the world but the smaller y on the screen, so the top left
  // corner pairs x with yMax.
  Vec2 a = WorldToScreen({clip->x, clip->yMax()});
  Vec2 b = WorldToScreen({clip->xMax(), clip->y});
  // Rounds to the nearest pixel with halves going up, so 281.5 becomes 282. Two clips that share
  // an edge get the same pixel for it.
  int x0 = static_cast<int>(std::floor(a.x + 0.5f)), y0 = static_cast<int>(std::floor(a.y + 0.5f));
  int x1 = static_cast<int>(std::floor(b.x + 0.5f)), y1 = static_cast<int>(std::floor(b.y + 0.5f));
  // An inverted clip becomes an empty rectangle instead of one with a negative size.
  return PixelRect{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

bool Renderer::Draw(GraphicsDevice& gpu, bool force) {
  auto start = std::chrono::steady_clock::now();
  BuildBatches();
  uint64_t hash = Hash();
  // drawnOnce_ lets the first frame through whatever its hash is. A skipped frame leaves
  // drawCalls_ and drawMs_ at the values of the last drawn one.
  if (!force && drawnOnce_ && hash == lastHash_) return false;
  lastHash_ = hash;
  drawnOnce_ = true;
  Submit(gpu);
  drawMs_ =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return true;
}

void Renderer::Submit(GraphicsDevice& gpu) {
  drawCalls_ = 0;
  gpu.BeginFrame(width_, height_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
  // What the stencil buffer holds now: a set of sprite masks, the UI's levels, or nothing.
  enum class Stencil { Clear, Masks, Ui } holder = Stencil::Clear;
  // Points into batches_, which stays unchanged while Submit runs.
  const std::vector<uint16_t>* heldMasks = nullptr;
  std::vector<Vertex> maskPixels;
  for (const Batch& b : batches_) {
    DrawCommand c;
    c.texture = b.texture;
    c.material = b.state.material;
    c.param = b.state.param;
    std::memcpy(c.uvBounds, b.state.uvBounds, sizeof c.uvBounds);
    c.blend = b.state.blend;
    c.scissor = ToPixels(b.state.clip);
    c.stencil = b.state.stencil;
    c.stencilRef = b.state.stencilRef;
    if (!b.masks.empty()) {
      // Masks are redrawn only when the set differs from the one held. Batches with sets {0, 1},
      // {0, 1} and {1} draw two masks, none, then clear and draw one: six draw calls with the
      // batches themselves.
      if (holder != Stencil::Masks || !heldMasks || *heldMasks != b.masks) {
        if (holder != Stencil::Clear) gpu.ClearStencil();
        for (uint16_t m : b.masks) {
          const MaskShape& mask = list_.masks()[m];
          maskPixels.clear();
          for (const Vertex& v : mask.vertices) maskPixels.push_back(ToPixels(v));
          DrawCommand w;
          w.texture = mask.texture ? mask.texture->Id() : 0;
          w.material = MaterialKind::AlphaCutoff;
          w.param = mask.cutoff;
          w.stencil = StencilMode::Write;
          // The masks of a set share one reference value, so together they act as a single shape.
          w.stencilRef = 1;
          w.vertices = maskPixels;
          w.indices = mask.indices;
          gpu.Draw(w);
          ++drawCalls_;
        }
        holder = Stencil::Masks;
        heldMasks = &b.masks;
      }
      // Replaces the stencil mode and reference copied from the batch state, so a masked batch is
      // tested against the masks alone.
      c.stencil = b.state.maskInteraction == MaskInteraction::VisibleInsideMask
                      ? StencilMode::Equal
                      : StencilMode::NotEqual;
      c.stencilRef = 1;
    } else if (b.state.stencil != StencilMode::Off && holder != Stencil::Ui) {
      // Sprite masks left in the buffer would disturb the UI's levels. Later UI batches find Ui as
      // the holder and build on what is there without a clear.
      if (holder != Stencil::Clear) gpu.ClearStencil();
      holder = Stencil::Ui;
      heldMasks = nullptr;
    }
    c.vertices = b.vertices;
    c.indices = b.indices;
    gpu.Draw(c);
    ++drawCalls_;
  }
  gpu.Present();
}

}  // namespace eng
