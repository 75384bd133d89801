/*
 * Turns a mask's sprite into a world-space shape in the draw list, which the renderer later draws
 * into the stencil buffer.
 */
#include "engine/render/sprite_mask.h"

#include "engine/render/sprite_mesh.h"
#include "engine/scene/transform.h"

namespace eng {

void SpriteMask::Collect(DrawList& list) {
  if (!_sprite) return;
  MeshOptions o;
  o.toWorld = transform().localToWorld();
  o.unitsPerPixel = 1 / _sprite->ppu;
  Vec2 size = _sprite->worldSize();
  SpriteMesh mesh;
  // Puts the pivot at the local origin: a 2 by 1 sprite with pivot (0.5, 0.5) spans (-1, -0.5) to
  // (1, 0.5).
  AppendSimple(mesh, _sprite.get(),
               {-_sprite->pivot.x * size.x, -_sprite->pivot.y * size.y, size.x, size.y}, o);
  MaskShape shape;
  shape.texture = _sprite->texture.get();
  shape.cutoff = _alphaCutoff;
  shape.customRange = _isCustomRangeActive;
  shape.front = SortValue(_frontSortingLayer, _frontSortingOrder);
  shape.back = SortValue(_backSortingLayer, _backSortingOrder);
  shape.vertices = std::move(mesh.vertices);
  shape.indices = std::move(mesh.indices);
  list.AddMask(std::move(shape));
}

}  // namespace eng
