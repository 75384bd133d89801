// A sprite is a rectangle of a texture with its pixels per unit, pivot and nine-slice borders;
// an atlas is a named set of sprites on one texture. Both are shared and immutable once made.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/texture.h"
#include "engine/core/math.h"

namespace eng {

class Sprite {
 public:
  std::string name;
  std::shared_ptr<Texture> texture;  // null: draws as a plain white rectangle
  Rect rect;                         // pixels of the texture, (x, y) from its top left
  float ppu = 100;                   // pixels per layout unit
  Vec2 pivot{0.5f, 0.5f};            // 0..1 from the bottom left
  float border[4] = {0, 0, 0, 0};    // left, bottom, right, top in pixels

  Vec2 pixelSize() const { return {rect.width, rect.height}; }
  // The size in world units (a sprite renderer draws it so).
  Vec2 worldSize() const { return {rect.width / ppu, rect.height / ppu}; }
  bool hasBorder() const {
    return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0;
  }
  // Texture coordinates of the rectangle: u0, v0 (top left), u1, v1 (bottom right).
  void Uv(float out[4]) const;
};

using SpritePtr = std::shared_ptr<const Sprite>;

class SpriteAtlas {
 public:
  explicit SpriteAtlas(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  // The sprite of that name, or null.
  SpritePtr GetSprite(std::string_view spriteName) const;
  int spriteCount() const { return static_cast<int>(sprites_.size()); }
  const std::map<std::string, SpritePtr, std::less<>>& sprites() const { return sprites_; }
  void Add(SpritePtr sprite) { sprites_[sprite->name] = std::move(sprite); }

 private:
  std::string name_;
  std::map<std::string, SpritePtr, std::less<>> sprites_;
};

using AtlasPtr = std::shared_ptr<const SpriteAtlas>;

// Reads the values of a built picture's side file ({ppu, pivot, border, size, rect}) into a
// sprite; false with the reason when the text is not such a table.
bool ReadSpriteTable(std::string_view json, Sprite& sprite, std::string* error);
// Builds an atlas from its table ({size, sprites: {name: {rect, ppu, pivot, border}}}).
std::shared_ptr<SpriteAtlas> ReadAtlasTable(std::string_view json, std::string name,
                                            const std::shared_ptr<Texture>& texture,
                                            std::string* error);

}  // namespace eng
