// An image: a sprite drawn simple, nine-sliced, tiled or filled, in a colour. Without a sprite it
// is a plain rectangle of its colour.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image_mesh.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_fields.h"

namespace eng::ui {

class Image : public Graphic, public ILayoutSource {
  ENG_COMPONENT(Image, Graphic)
 public:
  const SpritePtr& sprite() const { return _sprite; }
  void SetSprite(SpritePtr s);
  // Shown instead of the sprite while set (a button's state sprites).
  void SetOverrideSprite(SpritePtr s);
  const SpritePtr& activeSprite() const { return override_ ? override_ : _sprite; }
  ImageType type() const { return _type; }
  void SetType(ImageType t);
  FillMethod fillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod m);
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  TweenSpec FillTo(float amount, Seconds duration);
  int fillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int origin);
  bool fillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool on);
  bool preserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool on);
  // The sprite's size x 100 / ppu; none without a sprite.
  Vec2 NativeSize() const;
  void SetNativeSize();

  Texture* texture() const override;
  // Layout: an image asks for its sprite's native size.
  LayoutSizes LayoutSizesAlong(int axis, const Rect& ownRect) override;

 protected:
  void Populate(UiMesh& out, const Rect& rect) override;

 private:
  SpritePtr _sprite;
  ImageType _type = ImageType::Simple;
  FillMethod _fillMethod = FillMethod::Radial360;
  float _fillAmount = 1;
  int _fillOrigin = 0;
  bool _fillClockwise = true;
  bool _fillCenter = true;
  bool _preserveAspect = false;
  ENG_UI_FIELDS(_sprite, _type, _fillMethod, _fillAmount, _fillOrigin, _fillClockwise, _fillCenter,
                _preserveAspect)
  SpritePtr override_;
};

// What the image needs of a sprite, with texture coordinates from the lower left.
SpriteMetrics MetricsOf(const Sprite& s);

}  // namespace eng::ui
