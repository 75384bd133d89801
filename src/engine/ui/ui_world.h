// The UI of the running engine: its canvases, the layout pass that places every rectangle when
// something changed (and does nothing otherwise), the drawing order that results, and hit testing
// in that order. Owned by the EventSystem.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/ui_mesh.h"

namespace eng {
class Object;
class Texture;
class DrawList;
}  // namespace eng

namespace eng::ui {

class Canvas;
class Graphic;

// Where an object's rectangle lies: its own rectangle and the matrix to layout units.
struct UiGeometry {
  Canvas* root = nullptr;  // null when the object is not under a canvas
  Affine toWorld;
  Rect rect;
  // The world rectangle (axis-aligned bounds).
  Rect WorldBounds() const { return TransformBounds(toWorld, rect); }
};
// Computed from the fields on demand, walking up to the root canvas.
UiGeometry GeometryOf(const Object& o);

class UiWorld {
 public:
  struct DrawItem {
    Ref<Graphic> graphic;
    Affine toWorld;
    Rect rect;
    std::optional<Rect> clip;  // world rectangle of the masks above
    bool blocksRaycasts = true;
  };

  static UiWorld& Current();

  void Register(Canvas* c);
  void Unregister(Canvas* c);
  // Something that changes layout or drawing changed.
  void MarkDirty() { ++generation_; }
  // Only transforms moved: graphics are placed again, layout controllers need not run.
  void MarkMoved() { ++moved_; }
  unsigned long generation() const { return generation_; }
  void SetScreen(int width, int height);
  const ScreenMapping& mapping() const { return mapping_; }

  // Runs layout controllers and places every graphic when something changed since the last pass.
  // Returns whether it ran.
  bool Layout();
  long layoutPasses() const { return passes_; }
  // Every graphic in drawing order, back to front.
  std::span<const DrawItem> items() const { return items_; }
  // Adds what the root canvas `root` shows to a frame's draw list.
  void Collect(const Canvas* root, DrawList& list) const;

  // The topmost raycast target under a world point: the graphic's object, or null.
  Object* Raycast(Vec2 world) const;

 private:
  struct Batch {
    const Canvas* root = nullptr;
    int layer = 0, order = 0;
    long seq = 0;
    std::vector<DrawItem> items;
  };
  void Walk(Object& o, const Affine& parentM, const Rect& parentRect, bool blocks,
            std::optional<Rect> clip, bool isRoot, int batch, const Canvas* root);

  long nextSeq_ = 0;
  // The enabled canvases and the order they came in, which breaks ties in sorting.
  std::vector<std::pair<Canvas*, long>> seqs_;
  std::vector<Batch> batches_;
  std::vector<DrawItem> items_;
  ScreenMapping mapping_;
  unsigned long generation_ = 1, laidOutGeneration_ = 0;
  unsigned long moved_ = 0, laidOutMoved_ = 0;
  long passes_ = 0;
};

}  // namespace eng::ui
