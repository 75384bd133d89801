/*
 * Reports canvas, group and mask changes to UiWorld and works out what an object's ancestors make
 * of it. Canvases are registered while enabled, and setters that change sorting or input mark the
 * world dirty. Root status, group state and visible alpha are found by walking up the parents on
 * each call, so they follow a change of parent without any update here.
 */
#include "engine/ui/canvas.h"

#include <string_view>

#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_kinds.h"
#include "engine/ui/ui_world.h"

namespace eng::ui {

void Canvas::Collect(DrawList& list) {
  if (isRootCanvas()) UiWorld::Current().Collect(this, list);
}

void Canvas::SetOverrideSorting(bool on) {
  if (_overrideSorting == on) return;
  _overrideSorting = on;
  UiWorld::Current().MarkDirty();
}
void Canvas::SetSortingOrder(int order) {
  if (_sortingOrder == order) return;
  _sortingOrder = order;
  UiWorld::Current().MarkDirty();
}
void Canvas::SetSortingLayer(SortingLayer layer) {
  if (_sortingLayer == layer) return;
  _sortingLayer = layer;
  UiWorld::Current().MarkDirty();
}

bool Canvas::isRootCanvas() const {
  for (Object* p = object().parent(); p; p = p->parent())
    if (FirstOfKind<Canvas>(*p, kCanvasKind)) return false;
  return true;
}
bool Canvas::sortsOnItsOwn() const {
  return _overrideSorting || isRootCanvas();
}

// Walks to the very top instead of stopping at the first canvas, so the last one found is the
// outermost.
Canvas* Canvas::rootCanvas() const {
  Canvas* top = const_cast<Canvas*>(this);
  for (Object* p = object().parent(); p; p = p->parent())
    if (auto* c = FirstOfKind<Canvas>(*p, kCanvasKind)) top = c;
  return top;
}

void Canvas::OnEnable() {
  UiWorld::Current().Register(this);
}
void Canvas::OnDisable() {
  UiWorld::Current().Unregister(this);
}

// Alpha is read when drawing, so a fade lays nothing out.
void CanvasGroup::SetAlpha(float a) {
  _alpha = a;
}
void CanvasGroup::SetInteractable(bool on) {
  _interactable = on;
  UiWorld::Current().MarkDirty();
}
void CanvasGroup::SetBlocksRaycasts(bool on) {
  if (_blocksRaycasts == on) return;
  _blocksRaycasts = on;
  UiWorld::Current().MarkDirty();
}
void CanvasGroup::SetIgnoreParentGroups(bool on) {
  if (_ignoreParentGroups == on) return;
  _ignoreParentGroups = on;
  UiWorld::Current().MarkDirty();
}
void CanvasGroup::OnEnable() {
  UiWorld::Current().MarkDirty();
}
void CanvasGroup::OnDisable() {
  UiWorld::Current().MarkDirty();
}
void RectMask2D::OnEnable() {
  UiWorld::Current().MarkDirty();
}
void RectMask2D::OnDisable() {
  UiWorld::Current().MarkDirty();
}

GroupState GroupStateOf(const Object& o) {
  GroupState s;
  for (const Object* p = &o; p; p = p->parent()) {
    bool stop = false;
    for (auto& c : p->components()) {
      if (!(KindsOf(*c) & kGroupKind) || !c->enabled()) continue;
      auto* g = static_cast<const CanvasGroup*>(c.get());
      s.alpha *= g->alpha();
      s.interactable = s.interactable && g->interactable();
      s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts();
      stop = stop || g->ignoreParentGroups();
    }
    // Checked after the object's components are done, so the group that stops the chain still
    // applies itself.
    if (stop) break;
  }
  return s;
}

// A graphic of alpha 0.5 under groups that come to 0.4 gives 0.2.
float VisibleAlpha(const Object& o) {
  float own = 1;
  if (auto* g = FirstOfKind<Graphic>(o, kGraphicKind)) own = g->color().a;
  return own * GroupStateOf(o).alpha;
}

}  // namespace eng::ui
