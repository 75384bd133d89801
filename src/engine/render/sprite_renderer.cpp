/*
 * Turns a sprite renderer's settings into a mesh and a drawing state for the draw list, and
 * supplies tweens of its colour. Collect reads the fields afresh for each frame, so setters and
 * running tweens only have to change a field. Without a sprite, or with alpha at or below zero,
 * nothing is added.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/sprite_mesh.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace eng {

DrawState SpriteState(const Sprite* sprite, const Material* material) {
  DrawState s;
  s.texture = sprite ? sprite->texture.get() : nullptr;
  if (material) {
    s.material = material->kind();
    if (material->kind() == MaterialKind::Blur) {
      s.param = material->radius();
      // Batches with Blur join only when these bounds match, so blurred sprites from different
      // parts of a texture stay apart.
      if (sprite) sprite->Uv(s.uvBounds);
    }
  }
  return s;
}

bool SpriteRenderer::SetSortingLayerName(std::string_view name) {
  if (name.empty()) {
    _sortingLayer = SortingLayer::Default;
    return true;
  }
  auto layer = EnumFromName<SortingLayer>(name);
  // An unknown name leaves the current layer as it was.
  if (layer) _sortingLayer = *layer;
  return layer.has_value();
}

Rect SpriteRenderer::LocalBounds() const {
  if (!_sprite) return {};
  // In Sliced mode the set size replaces the sprite's own, and the pivot is still a share of it.
  Vec2 size = _drawMode == SpriteDrawMode::Sliced ? _size : _sprite->worldSize();
  return {-_sprite->pivot.x * size.x, -_sprite->pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::Collect(DrawList& list) {
  if (!_sprite || _color.a <= 0) return;
  MeshOptions o;
  o.toWorld = transform().localToWorld();
  o.color = _color;
  o.flipX = _flipX;
  o.flipY = _flipY;
  o.unitsPerPixel = 1 / _sprite->ppu;
  SpriteMesh mesh;
  if (_drawMode == SpriteDrawMode::Sliced)
    AppendSliced(mesh, _sprite.get(), LocalBounds(), o);
  else
    AppendSimple(mesh, _sprite.get(), LocalBounds(), o);
  DrawState state = SpriteState(_sprite.get(), _material.get());
  state.maskInteraction = _maskInteraction;
  list.Add({_sortingLayer, _sortingOrder, transform().position().z}, state, mesh.vertices,
           mesh.indices);
}

TweenSpec SpriteRenderer::FadeTo(float alpha, Seconds duration) {
  return {Ref<Trackable>(this), duration.count(), [this, alpha]() -> std::function<void(float)> {
            // The starting alpha is read when this outer function runs, not when FadeTo is called.
            // From 1 to 0, t = 0.25 gives 0.75.
            float from = _color.a;
            return [this, from, alpha](float t) { _color.a = Lerp(from, alpha, t); };
          }};
}

TweenSpec SpriteRenderer::ColorTo(Color color, Seconds duration) {
  return {Ref<Trackable>(this), duration.count(), [this, color]() -> std::function<void(float)> {
            Color from = _color;
            // Writes alpha as well, so a FadeTo running at the same time would compete for it.
            return [this, from, color](float t) {
              _color = {Lerp(from.r, color.r, t), Lerp(from.g, color.g, t),
                        Lerp(from.b, color.b, t), Lerp(from.a, color.a, t)};
            };
          }};
}

}  // namespace eng
