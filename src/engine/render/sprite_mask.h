// A sprite mask: the shape of a sprite, where its alpha is above the cutoff, within which
// renderers that are visible inside the mask show and outside which those visible outside it
// show. With a custom range it affects only renderers whose layer and order lie above the back
// and up to the front; without one it affects every masked renderer.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace eng {

class SpriteMask : public Component, public Drawable {
  ENG_COMPONENT(SpriteMask, Component)
 public:
  const SpritePtr& sprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
  float alphaCutoff() const { return _alphaCutoff; }
  void SetAlphaCutoff(float cutoff) { _alphaCutoff = cutoff; }
  bool isCustomRangeActive() const { return _isCustomRangeActive; }
  void SetCustomRange(bool on) { _isCustomRangeActive = on; }
  void SetFrontSorting(SortingLayer layer, int order) {
    _frontSortingLayer = layer;
    _frontSortingOrder = order;
  }
  void SetBackSorting(SortingLayer layer, int order) {
    _backSortingLayer = layer;
    _backSortingOrder = order;
  }
  int frontSortingOrder() const { return _frontSortingOrder; }
  int backSortingOrder() const { return _backSortingOrder; }
  SortingLayer frontSortingLayer() const { return _frontSortingLayer; }
  SortingLayer backSortingLayer() const { return _backSortingLayer; }

  void Collect(DrawList& list) override;

 private:
  SpritePtr _sprite;
  float _alphaCutoff = 0.2f;
  bool _isCustomRangeActive = false;
  SortingLayer _frontSortingLayer = SortingLayer::Default;
  int _frontSortingOrder = 0;
  SortingLayer _backSortingLayer = SortingLayer::Default;
  int _backSortingOrder = 0;
  ENG_FIELDS(_sprite, _alphaCutoff, _isCustomRangeActive, _frontSortingLayer, _frontSortingOrder,
             _backSortingLayer, _backSortingOrder)
};

}  // namespace eng
