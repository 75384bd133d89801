// The base of everything a canvas draws (images, texts): a colour, whether it catches taps, and
// the triangles it is made of in its own rectangle. The layout pass tells each graphic where it
// lies on the screen; hit testing uses the same numbers.
#pragma once

#include "engine/anim/tween.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_fields.h"
#include "engine/ui/ui_mesh.h"

namespace eng {
class Texture;
class DrawList;
struct SortKey;
struct DrawState;
}  // namespace eng

namespace eng::ui {

class Canvas;

class Graphic : public Component {
  ENG_COMPONENT(Graphic, Component)
 public:
  Color color() const { return _color; }
  void SetColor(Color c);
  float alpha() const { return _color.a; }
  void SetAlpha(float a);
  TweenSpec FadeTo(float alpha, Seconds duration);
  TweenSpec ColorTo(Color color, Seconds duration);
  bool raycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool on);
  // A colour that selectable transitions multiply in, apart from the colour itself.
  Color tint() const { return tint_; }
  void SetTint(Color c);

  // The triangles in the graphic's own rectangle; rebuilt when the rectangle or a field changed.
  const UiMesh& Mesh(const Rect& rect);
  virtual Texture* texture() const { return nullptr; }
  // Adds the graphic to a frame's draw list; `state` carries the clip of the masks above.
  virtual void Draw(DrawList& list, const SortKey& key, DrawState state, const Affine& toWorld,
                    const Rect& rect, float alpha);
  // Whether a point of its own space counts as on it (beyond lying in its rectangle).
  virtual bool HitInside(Vec2 /*local*/) const { return true; }
  void SetMeshDirty();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void Populate(UiMesh& out, const Rect& rect) = 0;

  Color _color{1, 1, 1, 1};
  bool _raycastTarget = true;
  ENG_UI_FIELDS(_color, _raycastTarget)

 private:
  Color tint_{1, 1, 1, 1};
  UiMesh mesh_;
  Rect meshRect_{};
  bool meshDirty_ = true;
};

}  // namespace eng::ui
