// Canvases, canvas groups and rectangle masks. A root canvas covers the screen, 1126 layout units
// wide and as high as the screen's aspect makes it; objects below it are placed by their rectangle
// fields. A nested canvas with override sorting is drawn on its own sorting layer and order.
#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_fields.h"

namespace eng::ui {

class Canvas : public Component, public Drawable {
  ENG_COMPONENT(Canvas, Component)
 public:
  static constexpr float kReferenceWidth = 1126;

  bool overrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool on);
  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order);
  SortingLayer sortingLayer() const { return _sortingLayer; }
  void SetSortingLayer(SortingLayer layer);
  // A root canvas, or a nested one with override sorting: it starts its own drawing batch.
  bool sortsOnItsOwn() const;
  bool isRootCanvas() const;
  // The outermost canvas above (or this one).
  Canvas* rootCanvas() const;

  void OnEnable() override;
  void OnDisable() override;
  // A root canvas draws its whole tree; nested ones are drawn by it.
  void Collect(DrawList& list) override;
  bool CollectsChildren() const override { return true; }

 private:
  SortingLayer _sortingLayer = SortingLayer::Default;
  int _sortingOrder = 0;
  bool _overrideSorting = false;
  ENG_UI_FIELDS(_sortingLayer, _sortingOrder, _overrideSorting)
};

// Fades and locks a subtree: alpha multiplies into everything below; a group that is not
// interactable makes the controls below ignore the pointer, one that does not block raycasts
// lets taps through to what lies beneath. A group that ignores parent groups stops the chain.
class CanvasGroup : public Component {
  ENG_COMPONENT(CanvasGroup, Component)
 public:
  float alpha() const { return _alpha; }
  void SetAlpha(float a);
  TweenSpec FadeTo(float alpha, Seconds duration);
  bool interactable() const { return _interactable; }
  void SetInteractable(bool on);
  bool blocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool on);
  bool ignoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool on);
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
  ENG_UI_FIELDS(_alpha, _interactable, _blocksRaycasts, _ignoreParentGroups)
};

// Clips what lies below to this object's rectangle, for drawing and for taps alike.
class RectMask2D : public Component {
  ENG_COMPONENT(RectMask2D, Component)
 public:
  void OnEnable() override;
  void OnDisable() override;
  ENG_NO_FIELDS
};

// What the groups above an object make of it.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState GroupStateOf(const Object& o);
// Its graphic's alpha (1 without one) times that of its canvas groups: the driver's `alpha`.
float VisibleAlpha(const Object& o);

}  // namespace eng::ui
