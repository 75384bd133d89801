/*
 * Keeps the triangles of a UI element and hands them to the frame's draw list. Colour and tint
 * changes only mark the mesh stale; Draw goes through Mesh, which has the subclass refill it
 * through Populate when it is stale or the rectangle differs. Switching the raycast target or
 * disabling the graphic marks the UiWorld dirty instead.
 */
#include "engine/ui/graphic.h"

#include "engine/render/draw_list.h"
#include "engine/ui/ui_world.h"

namespace eng::ui {

void Graphic::SetColor(Color c) {
  if (_color == c) return;
  _color = c;
  SetMeshDirty();
}
void Graphic::SetAlpha(float a) {
  Color c = _color;
  c.a = a;
  SetColor(c);
}
void Graphic::SetRaycastTarget(bool on) {
  if (_raycastTarget == on) return;
  _raycastTarget = on;
  UiWorld::Current().MarkDirty();
}
void Graphic::SetTint(Color c) {
  if (tint_ == c) return;
  tint_ = c;
  SetMeshDirty();
}
// A new colour or shape is drawn from the graphic itself; nothing moves, so nothing is laid out.
void Graphic::SetMeshDirty() {
  meshDirty_ = true;
}

const UiMesh& Graphic::Mesh(const Rect& rect) {
  if (meshDirty_ || !(rect.x == meshRect_.x && rect.y == meshRect_.y &&
                      rect.width == meshRect_.width && rect.height == meshRect_.height)) {
    mesh_.Clear();
    Populate(mesh_, rect);
    meshRect_ = rect;
    meshDirty_ = false;
  }
  return mesh_;
}

void Graphic::Draw(DrawList& list, const SortKey& key, DrawState state, const Affine& toWorld,
                   const Rect& rect, float alpha) {
  const UiMesh& mesh = Mesh(rect);
  if (mesh.empty()) return;
  // Read at every draw and set on a by-value copy, so the caller's state keeps its own texture.
  state.texture = texture();
  AddToDrawList(mesh, toWorld, alpha, key, state, list);
}

void Graphic::OnEnable() {
  SetMeshDirty();
}
void Graphic::OnDisable() {
  UiWorld::Current().MarkDirty();
}

}  // namespace eng::ui
