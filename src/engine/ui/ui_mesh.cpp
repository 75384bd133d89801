/*
 * Builds UI triangles as a flat vertex list, three per triangle with none shared, and hands them
 * to the draw list as indexed pieces.
 */
#include "engine/ui/ui_mesh.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace eng::ui {

void UiMesh::AddQuad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, Color c) {
  // Corners: a lower left, b upper left, d upper right, e lower right. The two triangles a-b-d and
  // a-d-e share the diagonal.
  UiVertex a{p0, uv0, c}, b{{p0.x, p1.y}, {uv0.x, uv1.y}, c}, d{p1, uv1, c},
      e{{p1.x, p0.y}, {uv1.x, uv0.y}, c};
  vertices.insert(vertices.end(), {a, b, d, a, d, e});
}

void UiMesh::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
  vertices.insert(vertices.end(), {a, b, c});
}

Vec2 MapRect(Vec2 p, const Rect& from, const Rect& to) {
  // A side of no length maps to the start of the target instead of dividing by zero.
  float u = from.width != 0 ? (p.x - from.x) / from.width : 0;
  float v = from.height != 0 ? (p.y - from.y) / from.height : 0;
  return {to.x + u * to.width, to.y + v * to.height};
}

void AddToDrawList(const UiMesh& mesh, const Affine& m, float alpha, const SortKey& key,
                   const DrawState& state, DrawList& list) {
  std::vector<Vertex> verts;
  std::vector<uint16_t> indices;
  verts.reserve(mesh.vertices.size());
  indices.reserve(mesh.vertices.size());
  // One call takes at most 65536 vertices; longer meshes go in pieces of whole triangles.
  constexpr size_t kChunk = size_t{65535} / 3 * 3;
  // The step is 65535, a multiple of three, so 70002 vertices go as 65535 and 4467. An empty mesh
  // adds nothing.
  for (size_t start = 0; start < mesh.vertices.size(); start += kChunk) {
    verts.clear();
    indices.clear();
    size_t end = std::min(mesh.vertices.size(), start + kChunk);
    for (size_t i = start; i < end; ++i) {
      const UiVertex& v = mesh.vertices[i];
      Color c = v.color;
      c.a *= alpha;
      // Indices start again at 0 in each piece, which keeps them within 16 bits.
      indices.push_back(static_cast<uint16_t>(verts.size()));
      verts.push_back(MakeVertex(m.Apply(v.pos), v.uv.x, v.uv.y, c));
    }
    list.Add(key, state, verts, indices);
  }
}

}  // namespace eng::ui
