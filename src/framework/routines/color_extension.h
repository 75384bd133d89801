// Colour and alpha setters of images, sprite renderers and texts; "keep alpha" leaves the
// element's alpha as it is.
#pragma once

#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

struct ColorExtension {
  // Red, green, blue; alpha kept.
  static void SetColor(eng::ui::Image& self, eng::Color setColor);
  static void SetColor(eng::ui::Image& self, float red, float green, float blue);
  static void SetAlpha(eng::ui::Image& self, eng::Color setColor);
  static void SetAlpha(eng::ui::Image& self, float alpha);
  // The whole colour, alpha included.
  static void ChangeColor(eng::ui::Image& self, eng::Color setColor);
  static void SetColor(eng::SpriteRenderer& self, eng::Color setColor);
  static void SetColor(eng::SpriteRenderer& self, float red, float green, float blue);
  static void SetAlpha(eng::SpriteRenderer& self, eng::Color setColor);
  static void SetAlpha(eng::SpriteRenderer& self, float alpha);
  static void SetAlpha(eng::ui::Text& self, float alpha);
};
