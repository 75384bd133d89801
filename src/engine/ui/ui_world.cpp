#include "engine/ui/ui_world.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"

namespace eng::ui {

namespace {

RectFields FieldsOf(const Transform& t) {
  return {t.anchorMin(), t.anchorMax(), t.pivot(), t.anchoredPosition(), t.sizeDelta()};
}

Rect RootRect(const ScreenMapping& m) {
  float w = m.canvasWidth, h = m.canvasHeight();
  return {-w / 2, -h / 2, w, h};
}

}  // namespace

UiWorld& UiWorld::Current() {
  return Engine::Current().events().world();
}

UiGeometry GeometryOf(const Object& o) {
  std::vector<const Object*> chain;
  Canvas* root = nullptr;
  size_t rootIndex = 0;
  for (const Object* p = &o; p; p = p->parent()) {
    chain.push_back(p);
    if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) {
      root = c;
      rootIndex = chain.size() - 1;
    }
  }
  UiGeometry g;
  if (!root) return g;
  g.root = root;
  g.rect = RootRect(UiWorld::Current().mapping());
  for (size_t i = rootIndex; i-- > 0;) {
    const Transform& t = chain[i]->transform();
    ChildPlacement pl = PlaceChild(g.rect, FieldsOf(t));
    Vec3 s = t.localScale();
    g.toWorld = g.toWorld * LocalMatrix(pl.pivotInParent, t.localRotation(), {s.x, s.y});
    g.rect = pl.rect;
  }
  return g;
}

void UiWorld::Register(Canvas* c) {
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) {
    canvases_.push_back(c);
    seqs_.emplace_back(c, nextSeq_++);
  }
  MarkDirty();
}

void UiWorld::Unregister(Canvas* c) {
  std::erase(canvases_, c);
  std::erase_if(seqs_, [c](auto& s) { return s.first == c; });
  MarkDirty();
}

void UiWorld::SetScreen(int width, int height) {
  if (mapping_.screenWidth == static_cast<float>(width) &&
      mapping_.screenHeight == static_cast<float>(height))
    return;
  mapping_.screenWidth = static_cast<float>(width);
  mapping_.screenHeight = static_cast<float>(height);
  MarkDirty();
}

bool UiWorld::Layout() {
  if (laidOutGeneration_ == generation_) return false;
  ++passes_;
  batches_.clear();
  Rect rootRect = RootRect(mapping_);
  for (auto& [canvas, seq] : seqs_) {
    if (!canvas->ActiveAndEnabled() || !canvas->isRootCanvas()) continue;
    Transform& t = canvas->transform();
    // The root's own fields say what the canvas covers, so that code reading them agrees.
    if (!(t.sizeDelta() == Vec2{rootRect.width, rootRect.height})) {
      t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      t.SetPivot({0.5f, 0.5f});
      t.SetAnchoredPosition({0, 0});
      t.SetSizeDelta({rootRect.width, rootRect.height});
    }
    RunLayoutControllers(canvas->object(), rootRect);
    batches_.push_back(
        {canvas, static_cast<int>(canvas->sortingLayer()), canvas->sortingOrder(), seq, {}});
    Walk(canvas->object(), Affine{}, rootRect, 1, true, std::nullopt, true,
         static_cast<int>(batches_.size()) - 1, canvas);
  }
  std::stable_sort(batches_.begin(), batches_.end(), [](const Batch& a, const Batch& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.seq < b.seq;
  });
  items_.clear();
  for (auto& b : batches_)
    for (auto& i : b.items) items_.push_back(i);
  // Layout controllers may have moved rectangles; those changes are this pass's own.
  laidOutGeneration_ = generation_;
  return true;
}

void UiWorld::Walk(Object& o, const Affine& parentM, const Rect& parentRect, float alpha,
                   bool blocks, std::optional<Rect> clip, bool isRoot, int batch,
                   const Canvas* root) {
  if (!o.activeSelf() || o.destroyed()) return;
  Affine m = parentM;
  Rect rect = parentRect;
  if (!isRoot) {
    const Transform& t = o.transform();
    ChildPlacement pl = PlaceChild(parentRect, FieldsOf(t));
    Vec3 s = t.localScale();
    m = parentM * LocalMatrix(pl.pivotInParent, t.localRotation(), {s.x, s.y});
    rect = pl.rect;
    if (auto* c = o.GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting()) {
      long seq = 0;
      for (auto& [cv, sq] : seqs_)
        if (cv == c) seq = sq;
      batches_.push_back({root, static_cast<int>(c->sortingLayer()), c->sortingOrder(), seq, {}});
      batch = static_cast<int>(batches_.size()) - 1;
    }
  }
  for (auto* g : o.GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    if (g->ignoreParentGroups()) {
      alpha = 1;
      blocks = true;
    }
    alpha *= g->alpha();
    blocks = blocks && g->blocksRaycasts();
  }
  if (auto* mask = o.GetComponent<RectMask2D>(); mask && mask->enabled()) {
    Rect r = TransformBounds(m, rect);
    clip = clip ? Intersect(*clip, r) : r;
  }
  for (auto* g : o.GetComponents<Graphic>())
    if (g->enabled())
      batches_[static_cast<size_t>(batch)].items.push_back(
          {Ref<Graphic>(g), m, rect, clip, alpha, blocks});
  for (Object* child : o.children()) Walk(*child, m, rect, alpha, blocks, clip, false, batch, root);
}

void UiWorld::Collect(const Canvas* root, DrawList& list) const {
  for (auto& b : batches_) {
    if (b.root != root) continue;
    SortKey key{static_cast<SortingLayer>(b.layer), b.order, 0};
    for (auto& item : b.items) {
      Graphic* g = item.graphic.get();
      if (!g || item.alpha <= 0) continue;
      DrawState state;
      state.clip = item.clip;
      g->Draw(list, key, state, item.toWorld, item.rect, item.alpha);
    }
  }
}

Object* UiWorld::Raycast(Vec2 world) const {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    Graphic* g = it->graphic.get();
    if (!g || !it->blocksRaycasts || !g->raycastTarget() || !g->ActiveAndEnabled()) continue;
    if (it->clip && !it->clip->Contains(world)) continue;
    Vec2 local = it->toWorld.Inverse().Apply(world);
    if (!it->rect.Contains(local) || !g->HitInside(local)) continue;
    return &g->object();
  }
  return nullptr;
}

}  // namespace eng::ui
