#include "framework/routines/color_extension.h"

void ColorExtension::SetColor(eng::ui::Image& self, eng::Color c) {
  self.SetColor({c.r, c.g, c.b, self.color().a});
}
void ColorExtension::SetColor(eng::ui::Image& self, float red, float green, float blue) {
  self.SetColor({red, green, blue, self.color().a});
}
void ColorExtension::SetAlpha(eng::ui::Image& self, eng::Color c) {
  self.SetAlpha(c.a);
}
void ColorExtension::SetAlpha(eng::ui::Image& self, float alpha) {
  self.SetAlpha(alpha);
}
void ColorExtension::ChangeColor(eng::ui::Image& self, eng::Color c) {
  self.SetColor(c);
}
void ColorExtension::SetColor(eng::SpriteRenderer& self, eng::Color c) {
  self.SetColor({c.r, c.g, c.b, self.color().a});
}
void ColorExtension::SetColor(eng::SpriteRenderer& self, float red, float green, float blue) {
  self.SetColor({red, green, blue, self.color().a});
}
void ColorExtension::SetAlpha(eng::SpriteRenderer& self, eng::Color c) {
  self.SetAlpha(c.a);
}
void ColorExtension::SetAlpha(eng::SpriteRenderer& self, float alpha) {
  self.SetAlpha(alpha);
}
void ColorExtension::SetAlpha(eng::ui::Text& self, float alpha) {
  self.SetAlpha(alpha);
}
