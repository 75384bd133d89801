// The triangles a UI graphic is drawn with, in its own rectangle's space.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace eng {
struct SortKey;
struct DrawState;
class DrawList;
}  // namespace eng

namespace eng::ui {

struct UiVertex {
  Vec2 pos;
  Vec2 uv;
  Color color;
};

struct UiMesh {
  std::vector<UiVertex> vertices;  // three per triangle
  void Clear() { vertices.clear(); }
  bool empty() const { return vertices.empty(); }
  // A quad from its lower left and upper right corners and their texture coordinates.
  void AddQuad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, Color c);
  void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
};

// Maps a point of `from` to the same relative point of `to` (texture coordinates from positions).
Vec2 MapRect(Vec2 p, const Rect& from, const Rect& to);

// Adds the mesh to a draw list, mapped through `m`, with its alpha multiplied by `alpha`.
void AddToDrawList(const UiMesh& mesh, const Affine& m, float alpha, const SortKey& key,
                   const DrawState& state, DrawList& list);

}  // namespace eng::ui
