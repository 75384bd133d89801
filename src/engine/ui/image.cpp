/*
 * Picks the sprite to show, the override before the image's own, and turns it into triangles by
 * image type. Setters skip equal values and otherwise mark the mesh stale, and the next draw
 * reaches Populate, which gathers colour, metrics and rectangle for one of the mesh builders. The
 * sprite's native size also feeds layout.
 */
#include "engine/ui/image.h"

#include "engine/scene/object.h"
#include "engine/ui/ui_world.h"

namespace eng::ui {

SpriteMetrics MetricsOf(const Sprite& s) {
  SpriteMetrics m;
  m.sizePixels = s.pixelSize();
  // BuildSliced divides by this, so a sprite without a positive ppu falls back to 100, which is
  // one layout unit per pixel.
  m.pixelsPerUnit = s.ppu > 0 ? s.ppu : 100;
  for (int i = 0; i < 4; ++i) m.border[i] = s.border[i];
  float uv[4];
  s.Uv(uv);  // u0, v0 at the top left; u1, v1 at the bottom right
  // Starts at the bottom edge and carries a signed height: with v0 = 0 at the top and v1 = 0.25 at
  // the bottom, y is 0.25 and the height -0.25, so yMax comes back to 0, the top.
  m.uv = {uv[0], uv[3], uv[2] - uv[0], uv[1] - uv[3]};
  return m;
}

void Image::SetSprite(SpritePtr s) {
  if (_sprite == s) return;
  _sprite = std::move(s);
  SetMeshDirty();
  UiWorld::Current().MarkDirty();  // its native size may size what is laid out
}
void Image::SetOverrideSprite(SpritePtr s) {
  if (override_ == s) return;
  override_ = std::move(s);
  SetMeshDirty();
}
void Image::SetType(ImageType t) {
  if (_type == t) return;
  _type = t;
  SetMeshDirty();
}
void Image::SetFillMethod(FillMethod m) {
  if (_fillMethod == m) return;
  _fillMethod = m;
  SetMeshDirty();
}
void Image::SetFillAmount(float amount) {
  // Clamped before the comparison, so setting 1.5 on a full image counts as no change.
  amount = Clamp01(amount);
  if (_fillAmount == amount) return;
  _fillAmount = amount;
  SetMeshDirty();
}
void Image::SetFillOrigin(int origin) {
  if (_fillOrigin == origin) return;
  _fillOrigin = origin;
  SetMeshDirty();
}
void Image::SetFillClockwise(bool on) {
  if (_fillClockwise == on) return;
  _fillClockwise = on;
  SetMeshDirty();
}
void Image::SetPreserveAspect(bool on) {
  if (_preserveAspect == on) return;
  _preserveAspect = on;
  SetMeshDirty();
}

Vec2 Image::NativeSize() const {
  const SpritePtr& s = activeSprite();
  return s ? MetricsOf(*s).NativeSize() : Vec2{};
}

void Image::SetNativeSize() {
  // Without a sprite the native size is zero, and going on would collapse the object.
  if (!activeSprite()) return;
  Vec2 size = NativeSize();
  Rect parentRect{0, 0, 0, 0};
  if (Object* p = object().parent()) parentRect = GeometryOf(*p).rect;
  SetSizeAlong(object(), parentRect, 0, size.x);
  SetSizeAlong(object(), parentRect, 1, size.y);
  UiWorld::Current().MarkDirty();
}

LayoutSizes Image::LayoutSizesAlong(int axis, const Rect&) {
  Vec2 n = NativeSize();
  return {0, axis == 0 ? n.x : n.y, 0};
}

Texture* Image::texture() const {
  const SpritePtr& s = activeSprite();
  return s ? s->texture.get() : nullptr;
}

void Image::Populate(UiMesh& out, const Rect& rect) {
  // The tint is baked into the vertex colours, which is why a tint change has to rebuild the mesh.
  Color c = _color * tint();
  const SpritePtr& s = activeSprite();
  SpriteMetrics m = s ? MetricsOf(*s) : SpriteMetrics{};
  // Sliced and tiled images ignore the flag and fill the whole rectangle.
  bool keepAspect =
      _preserveAspect && s && (_type == ImageType::Simple || _type == ImageType::Filled);
  Rect r = keepAspect ? PreserveAspect(rect, m.sizePixels) : rect;
  switch (_type) {
    case ImageType::Simple:
      return BuildSimple(out, r, m, c);
    case ImageType::Sliced:
      // A sprite without a border has nothing to slice, so it is stretched whole and _fillCenter
      // plays no part.
      if (s && s->hasBorder()) return BuildSliced(out, r, m, c, _fillCenter);
      return BuildSimple(out, r, m, c);
    case ImageType::Tiled:
      if (s) return BuildTiled(out, r, m, c);
      return BuildSimple(out, r, m, c);
    case ImageType::Filled:
      return BuildFilled(out, r, m, c, {_fillMethod, _fillOrigin, _fillAmount, _fillClockwise});
  }
}

}  // namespace eng::ui
