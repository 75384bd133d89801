/*
 * Gathers a frame's meshes into shared vertex and index arrays, with one item per mesh recording
 * its range, state and sort keys. Add rejects malformed or invisible meshes before anything is
 * stored, so the arrays and items stay in step. Sorted then orders pointers to the items and
 * leaves the stored data where it is.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <limits>

namespace eng {

// The view rectangle is kept; an open group is closed.
void DrawList::Clear() {
  items_.clear();
  vertices_.clear();
  indices_.clear();
  masks_.clear();
  group_.reset();
}

void DrawList::Add(const SortKey& key, const DrawState& state, std::span<const Vertex> vertices,
                   std::span<const uint16_t> indices) {
  if (vertices.empty() || indices.empty() || vertices.size() > 65535 || indices.size() % 3) return;
  for (uint16_t i : indices)
    if (i >= vertices.size()) return;  // a broken mesh is not drawn at all
  // Stencil writers are kept even when fully transparent, since their shape still changes the
  // stencil for other meshes.
  bool writesStencil = state.stencil == StencilMode::Write ||
                       state.stencil == StencilMode::Increment ||
                       state.stencil == StencilMode::Decrement;
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  bool visible = writesStencil;
  for (const Vertex& v : vertices) {
    visible |= v.a > 0;
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  if (!visible) return;
  Rect bounds = state.clip ? *state.clip : view_;
  if (state.clip) {
    // A clip rectangle outside the view hides everything in it as well.
    float cx0 = std::max(bounds.x, view_.x), cy0 = std::max(bounds.y, view_.y);
    float cx1 = std::min(bounds.xMax(), view_.xMax()), cy1 = std::min(bounds.yMax(), view_.yMax());
    bounds = {cx0, cy0, cx1 - cx0, cy1 - cy0};
  }
  // When clip and view do not meet, the intersection has a negative size: a view spanning 0 to 100
  // and a clip spanning 150 to 200 give a width of -50, so the mesh is dropped.
  if (x1 < bounds.x || x0 > bounds.xMax() || y1 < bounds.y || y0 > bounds.yMax() ||
      bounds.width <= 0 || bounds.height <= 0)
    return;

  Item item;
  // Outside a group both keys are the mesh's own and groupSeq is its unique seq, so the same
  // comparison serves grouped and single items.
  item.outer = group_ ? *group_ : key;
  item.inner = key;
  item.seq = static_cast<uint32_t>(items_.size());
  item.groupSeq = group_ ? groupSeq_ : item.seq;
  item.state = state;
  item.firstVertex = static_cast<uint32_t>(vertices_.size());
  item.vertexCount = static_cast<uint32_t>(vertices.size());
  item.firstIndex = static_cast<uint32_t>(indices_.size());
  item.indexCount = static_cast<uint32_t>(indices.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
  items_.push_back(item);
}

void DrawList::AddQuad(const SortKey& key, const DrawState& state, const Vec2 corners[4],
                       const float uv[4], Color color) {
  // The lower corners take uv[3] and the upper ones uv[1], because y points up while v runs down
  // from the top of the picture.
  Vertex v[4] = {
      MakeVertex(corners[0], uv[0], uv[3], color), MakeVertex(corners[1], uv[0], uv[1], color),
      MakeVertex(corners[2], uv[2], uv[1], color), MakeVertex(corners[3], uv[2], uv[3], color)};
  static constexpr uint16_t kIndices[6] = {0, 1, 2, 0, 2, 3};
  Add(key, state, v, kIndices);
}

std::vector<const DrawList::Item*> DrawList::Sorted() const {
  std::vector<const Item*> out;
  out.reserve(items_.size());
  for (auto& i : items_) out.push_back(&i);
  auto before = [](const SortKey& a, const SortKey& b) -> int {
    if (a.layer != b.layer) return a.layer < b.layer ? -1 : 1;
    if (a.order != b.order) return a.order < b.order ? -1 : 1;
    if (a.z != b.z) return a.z > b.z ? -1 : 1;  // larger z is further back
    return 0;
  };
  // Comparing groupSeq before the inner keys stops two groups with equal outer keys from
  // interleaving. The pointers returned refer into items_, so a later Add or Clear invalidates
  // them.
  std::stable_sort(out.begin(), out.end(), [&](const Item* a, const Item* b) {
    if (int c = before(a->outer, b->outer)) return c < 0;
    if (a->groupSeq != b->groupSeq) return a->groupSeq < b->groupSeq;
    if (int c = before(a->inner, b->inner)) return c < 0;
    return a->seq < b->seq;
  });
  return out;
}

}  // namespace eng
