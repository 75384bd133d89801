/*
 * Places everything under the root canvases and keeps the result as batches of graphics for
 * drawing and hit tests. A layout pass runs the layout controllers if needed, walks each canvas
 * tree handing matrices, clips and raycast blocking down, then sorts the batches into drawing
 * order. Collect draws from the batches, and Raycast searches a flat copy of them from the top
 * down. Both see the state of the last pass, so changes must be marked and laid out first.
 */
#include "engine/ui/ui_world.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_kinds.h"

namespace eng::ui {

namespace {

RectFields FieldsOf(const Transform& t) {
  return {t.anchorMin(), t.anchorMax(), t.pivot(), t.anchoredPosition(), t.sizeDelta()};
}

// Everything under a canvas is placed by its rectangle fields. An object made in code starts
// without them; it keeps the anchored position it was given, or else its local position.
void EnsureRectLayout(Transform& t) {
  if (t.rectLayout()) return;
  // Both positions are read before the switch. If they agree in x and y, the anchored position is
  // written back afterwards; otherwise the switch alone decides the placement.
  Vec2 anchored = t.anchoredPosition();
  Vec3 local = t.localPosition();
  bool placedByAnchors = local.x == anchored.x && local.y == anchored.y;
  t.SetRectLayout(true);
  if (placedByAnchors) t.SetAnchoredPosition(anchored);
}

// Centred on the origin: a canvas of 1920 by 1080 gives x -960, y -540, so world (0, 0) is the
// middle of the screen.
Rect RootRect(const ScreenMapping& m) {
  float w = m.canvasWidth, h = m.canvasHeight();
  return {-w / 2, -h / 2, w, h};
}

}  // namespace

UiWorld& UiWorld::Current() {
  return Engine::Current().events().world();
}

// Works from the transforms as they stand, not from the last pass's batches. With no enabled
// canvas on the object or above it, the geometry comes back as constructed.
UiGeometry GeometryOf(const Object& o) {
  std::vector<const Object*> chain;
  Canvas* root = nullptr;
  size_t rootIndex = 0;
  for (const Object* p = &o; p; p = p->parent()) {
    chain.push_back(p);
    if (auto* c = FirstOfKind<Canvas>(*p, kCanvasKind)) {
      // Later finds replace earlier ones, so the climb ends with the outermost enabled canvas.
      root = c;
      rootIndex = chain.size() - 1;
    }
  }
  UiGeometry g;
  if (!root) return g;
  g.root = root;
  g.rect = RootRect(UiWorld::Current().mapping());
  // Goes from just below the canvas down to the object, since each rectangle needs its parent's.
  // For object, panel, canvas the root index is 2 and the loop visits 1, then 0. A root canvas
  // itself skips the loop.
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
  // A canvas registered twice keeps its number. The number breaks ties in sorting, so of two
  // canvases with equal layer and order the one registered later is drawn on top.
  if (std::find_if(seqs_.begin(), seqs_.end(), [c](auto& s) { return s.first == c; }) ==
      seqs_.end())
    seqs_.emplace_back(c, nextSeq_++);
  MarkDirty();
}

void UiWorld::Unregister(Canvas* c) {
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
  if (laidOutGeneration_ == generation_ && laidOutMoved_ == moved_) return false;
  // If only the moved count differs, the controllers are left out, but matrices, clips and batches
  // are still rebuilt.
  const bool resized = laidOutGeneration_ != generation_;
  ++passes_;
  batches_.clear();
  Rect rootRect = RootRect(mapping_);
  for (auto& [canvas, seq] : seqs_) {
    if (!canvas->ActiveAndEnabled() || !canvas->isRootCanvas()) continue;
    Transform& t = canvas->transform();
    // The root's own fields say what the canvas covers, so that code reading them agrees.
    if (!(t.sizeDelta() == Vec2{rootRect.width, rootRect.height})) {
      // With both anchors at one point the size field is the whole size. The fields are written
      // only when the size differs, so a settled canvas is not touched on every pass.
      t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      t.SetPivot({0.5f, 0.5f});
      t.SetAnchoredPosition({0, 0});
      t.SetSizeDelta({rootRect.width, rootRect.height});
    }
    if (resized) RunLayoutControllers(canvas->object(), rootRect);
    batches_.push_back(
        {canvas, static_cast<int>(canvas->sortingLayer()), canvas->sortingOrder(), seq, {}});
    // The batch goes down as an index because the walk may add batches, and a growing vector would
    // leave a reference dangling.
    Walk(canvas->object(), Affine{}, rootRect, true, std::nullopt, true,
         static_cast<int>(batches_.size()) - 1, canvas);
  }
  // Layer counts first, then order, then registration: layer 0 with order 5 is drawn before layer
  // 1 with order 0.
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
  laidOutMoved_ = moved_;
  return true;
}

void UiWorld::Walk(Object& o, const Affine& parentM, const Rect& parentRect, bool blocks,
                   std::optional<Rect> clip, bool isRoot, int batch, const Canvas* root) {
  // Leaves out the whole subtree, which is why asking for the object's own active flag is enough
  // on the way down.
  if (!o.activeSelf() || o.destroyed()) return;
  EnsureRectLayout(o.transform());
  Affine m = parentM;
  Rect rect = parentRect;
  if (!isRoot) {
    const Transform& t = o.transform();
    ChildPlacement pl = PlaceChild(parentRect, FieldsOf(t));
    Vec3 s = t.localScale();
    m = parentM * LocalMatrix(pl.pivotInParent, t.localRotation(), {s.x, s.y});
    rect = pl.rect;
    // A nested canvas with its own sorting opens a new batch for itself and its descendants, still
    // tagged with the root so that Collect finds it. Its siblings stay in the parent's batch, and
    // a nested canvas without the override does too.
    if (auto* c = FirstOfKind<Canvas>(o, kCanvasKind); c && c->overrideSorting()) {
      long seq = 0;
      for (auto& [cv, sq] : seqs_)
        if (cv == c) seq = sq;
      batches_.push_back({root, static_cast<int>(c->sortingLayer()), c->sortingOrder(), seq, {}});
      batch = static_cast<int>(batches_.size()) - 1;
    }
  }
  // One pass over the components: groups and masks first change what the graphics get.
  uint32_t all = 0;
  for (auto& c : o.components()) all |= c->enabled() ? KindsOf(*c) : 0;
  if (all & kGroupKind)
    for (auto& c : o.components()) {
      if (!(KindsOf(*c) & kGroupKind) || !c->enabled()) continue;
      auto* g = static_cast<CanvasGroup*>(c.get());
      // Forgets what the groups above said: under a group that lets rays through, a group that
      // ignores its parents and blocks rays makes its subtree hittable again.
      if (g->ignoreParentGroups()) blocks = true;
      blocks = blocks && g->blocksRaycasts();
    }
  if (all & kMaskKind) {
    // A clip is an upright rectangle in world space, so a rotated mask clips to the bounds around
    // it. Nested masks narrow each other, and the mask also clips graphics on its own object.
    Rect r = TransformBounds(m, rect);
    clip = clip ? Intersect(*clip, r) : r;
  }
  if (all & kGraphicKind)
    for (auto& c : o.components())
      if ((KindsOf(*c) & kGraphicKind) && c->enabled())
        batches_[static_cast<size_t>(batch)].items.push_back(
            {Ref<Graphic>(static_cast<Graphic*>(c.get())), m, rect, clip, blocks});
  // Children follow their parent's graphics in the batch, so they are drawn over it, and later
  // siblings over earlier ones.
  for (Object* child : o.children()) Walk(*child, m, rect, blocks, clip, false, batch, root);
}

void UiWorld::Collect(const Canvas* root, DrawList& list) const {
  for (auto& b : batches_) {
    if (b.root != root) continue;
    SortKey key{static_cast<SortingLayer>(b.layer), b.order, 0};
    for (auto& item : b.items) {
      Graphic* g = item.graphic.get();
      if (!g) continue;
      // Asked for at drawing time instead of being stored by the pass, so a fading group needs no
      // new layout to show its alpha.
      float alpha = GroupStateOf(g->object()).alpha;
      if (alpha <= 0) continue;
      DrawState state;
      state.clip = item.clip;
      g->Draw(list, key, state, item.toWorld, item.rect, alpha);
    }
  }
}

Object* UiWorld::Raycast(Vec2 world) const {
  // Last drawn is topmost, so the first match from the end is the one the user sees there. Group
  // alpha plays no part in this test.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    Graphic* g = it->graphic.get();
    if (!g || !it->blocksRaycasts || !g->raycastTarget() || !g->ActiveAndEnabled()) continue;
    if (it->clip && !it->clip->Contains(world)) continue;
    // The clip is in world space and the rectangle in the graphic's own, so the point is mapped
    // back between the two tests.
    Vec2 local = it->toWorld.Inverse().Apply(world);
    if (!it->rect.Contains(local) || !g->HitInside(local)) continue;
    return &g->object();
  }
  return nullptr;
}

}  // namespace eng::ui
