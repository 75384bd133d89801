#include "framework/routines/rect_transform_extension.h"

// The rectangle keeps its lower-left offset at anchoredPosition - sizeDelta * pivot and its
// upper-right offset at anchoredPosition + sizeDelta * (1 - pivot); each setter moves one edge.
namespace {
eng::Vec2 OffsetMin(const eng::Transform& t) {
  auto a = t.anchoredPosition(), s = t.sizeDelta(), p = t.pivot();
  return {a.x - s.x * p.x, a.y - s.y * p.y};
}
eng::Vec2 OffsetMax(const eng::Transform& t) {
  auto a = t.anchoredPosition(), s = t.sizeDelta(), p = t.pivot();
  return {a.x + s.x * (1 - p.x), a.y + s.y * (1 - p.y)};
}
void SetOffsets(eng::Transform& t, eng::Vec2 min, eng::Vec2 max) {
  auto p = t.pivot();
  eng::Vec2 size{max.x - min.x, max.y - min.y};
  t.SetSizeDelta(size);
  t.SetAnchoredPosition({min.x + size.x * p.x, min.y + size.y * p.y});
}
}  // namespace

eng::Transform& RectTransformExtension::Left(eng::Transform& self, float x) {
  auto min = OffsetMin(self);
  min.x = x;
  SetOffsets(self, min, OffsetMax(self));
  return self;
}
eng::Transform& RectTransformExtension::Bottom(eng::Transform& self, float y) {
  auto min = OffsetMin(self);
  min.y = y;
  SetOffsets(self, min, OffsetMax(self));
  return self;
}
eng::Transform& RectTransformExtension::Right(eng::Transform& self, float x) {
  auto max = OffsetMax(self);
  max.x = -x;
  SetOffsets(self, OffsetMin(self), max);
  return self;
}
eng::Transform& RectTransformExtension::Top(eng::Transform& self, float y) {
  auto max = OffsetMax(self);
  max.y = -y;
  SetOffsets(self, OffsetMin(self), max);
  return self;
}
eng::Transform& RectTransformExtension::AddLeft(eng::Transform& self, float x) {
  return Left(self, OffsetMin(self).x + x);
}
eng::Transform& RectTransformExtension::AddBottom(eng::Transform& self, float y) {
  return Bottom(self, OffsetMin(self).y + y);
}
void RectTransformExtension::AnchoredPositionX(eng::Transform& self, float x) {
  self.SetAnchoredPosition({x, self.anchoredPosition().y});
}
void RectTransformExtension::AnchoredPositionY(eng::Transform& self, float y) {
  self.SetAnchoredPosition({self.anchoredPosition().x, y});
}
void RectTransformExtension::AddAnchoredPositionX(eng::Transform& self, float x) {
  AnchoredPositionX(self, self.anchoredPosition().x + x);
}
void RectTransformExtension::AddAnchoredPositionY(eng::Transform& self, float y) {
  AnchoredPositionY(self, self.anchoredPosition().y + y);
}
