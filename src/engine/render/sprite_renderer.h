// Draws a sprite in the world at its size in pixels divided by its pixels per unit, around its
// pivot, on a sorting layer and order, tinted, flipped, whole or nine-sliced to a size, with a
// material, and cut by sprite masks as its mask interaction says.
#pragma once

#include <string_view>

#include "engine/anim/tween.h"
#include "engine/assets/sprite.h"
#include "engine/render/clip_targets.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace eng {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Component,
                       public Drawable,
                       public ClipAlphaTarget,
                       public ClipSpriteTarget {
  ENG_COMPONENT(SpriteRenderer, Component)
 public:
  const SpritePtr& sprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
  Color color() const { return _color; }
  void SetColor(Color c) { _color = c; }
  float alpha() const { return _color.a; }
  void SetAlpha(float a) { _color.a = a; }
  SortingLayer sortingLayer() const { return _sortingLayer; }
  void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
  // By name, as the game's tables give it: "" is the default layer. False for an unknown name.
  bool SetSortingLayerName(std::string_view name);
  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  bool flipX() const { return _flipX; }
  bool flipY() const { return _flipY; }
  void SetFlip(bool x, bool y) {
    _flipX = x;
    _flipY = y;
  }
  SpriteDrawMode drawMode() const { return _drawMode; }
  void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
  // World size of a sliced sprite.
  Vec2 size() const { return _size; }
  void SetSize(Vec2 s) { _size = s; }
  MaskInteraction maskInteraction() const { return _maskInteraction; }
  void SetMaskInteraction(MaskInteraction m) { _maskInteraction = m; }
  const MaterialPtr& material() const { return _material; }
  void SetMaterial(MaterialPtr m) { _material = std::move(m); }

  // The sprite's rectangle in the renderer's own space (pivot at the origin).
  Rect LocalBounds() const;

  TweenSpec FadeTo(float alpha, Seconds duration);
  TweenSpec ColorTo(Color color, Seconds duration);

  void Collect(DrawList& list) override;
  void SetClipAlpha(float alpha) override { _color.a = alpha; }
  void SetClipSprite(SpritePtr sprite) override { _sprite = std::move(sprite); }

 private:
  SpritePtr _sprite;
  Color _color;
  SortingLayer _sortingLayer = SortingLayer::Default;
  int _sortingOrder = 0;
  bool _flipX = false, _flipY = false;
  SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
  Vec2 _size{1, 1};
  MaskInteraction _maskInteraction = MaskInteraction::None;
  MaterialPtr _material;
  ENG_FIELDS(_sprite, _color, _sortingLayer, _sortingOrder, _flipX, _flipY, _drawMode, _size,
             _maskInteraction, _material)
};

// The drawing state of a sprite with a material.
DrawState SpriteState(const Sprite* sprite, const Material* material);

}  // namespace eng

ENG_ENUM(eng::SpriteDrawMode, Simple, Sliced)
