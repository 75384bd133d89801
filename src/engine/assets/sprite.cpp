/*
 * Turns JSON tables into sprites and atlases, and pixel rectangles into texture coordinates. Side
 * files and atlas tables share ReadEntry, so the same defaults and checks apply to both. Bad input
 * comes back as false or null with a reason for the caller to report.
 */
#include "engine/assets/sprite.h"

#include <nlohmann/json.hpp>

namespace eng {
namespace {

using nlohmann::json;

bool ReadEntry(const json& j, Sprite& s, std::string* error) {
  if (!j.is_object()) {
    if (error) *error = "a sprite entry is not an object";
    return false;
  }
  auto num = [](const json& v, float fallback) {
    return v.is_number() ? v.get<float>() : fallback;
  };
  s.ppu = num(j.value("ppu", json()), 100);
  if (s.ppu <= 0) {
    if (error) *error = "ppu must be above 0";
    return false;
  }
  // A pivot or border that is missing or has the wrong length leaves the sprite's value as it was;
  // a single element that is not a number takes its fallback.
  if (auto p = j.value("pivot", json()); p.is_array() && p.size() == 2)
    s.pivot = {num(p[0], 0.5f), num(p[1], 0.5f)};
  if (auto b = j.value("border", json()); b.is_array() && b.size() == 4)
    for (int i = 0; i < 4; ++i) s.border[i] = num(b[i], 0);
  // rect wins over size, and size means a rectangle from the top left corner. With neither, the
  // rectangle the caller set beforehand must already have an area.
  if (auto r = j.value("rect", json()); r.is_array() && r.size() == 4) {
    s.rect = {num(r[0], 0), num(r[1], 0), num(r[2], 0), num(r[3], 0)};
  } else if (auto z = j.value("size", json()); z.is_array() && z.size() == 2) {
    s.rect = {0, 0, num(z[0], 0), num(z[1], 0)};
  }
  if (s.rect.width <= 0 || s.rect.height <= 0) {
    if (error) *error = "a sprite needs a size";
    return false;
  }
  return true;
}

}  // namespace

void Sprite::Uv(float out[4]) const {
  // A texture may not know its size before decoding; the sprite's own size then stands in, which
  // avoids dividing by 0. With x = 64 and y = 16 on a 128x64 texture, u0 is 0.5 and v0 is 0.25.
  float w = texture && texture->width() > 0 ? static_cast<float>(texture->width()) : rect.width;
  float h = texture && texture->height() > 0 ? static_cast<float>(texture->height()) : rect.height;
  out[0] = rect.x / w;
  out[1] = rect.y / h;
  out[2] = rect.xMax() / w;
  out[3] = rect.yMax() / h;
}

SpritePtr SpriteAtlas::GetSprite(std::string_view spriteName) const {
  auto it = sprites_.find(spriteName);
  return it == sprites_.end() ? nullptr : it->second;
}

bool ReadSpriteTable(std::string_view text, Sprite& sprite, std::string* error) {
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    if (error) *error = "not JSON";
    return false;
  }
  return ReadEntry(j, sprite, error);
}

std::shared_ptr<SpriteAtlas> ReadAtlasTable(std::string_view text, std::string name,
                                            const std::shared_ptr<Texture>& texture,
                                            std::string* error) {
  json j = json::parse(text, nullptr, false);
  // The object test must come before value(), which throws on any other JSON type.
  if (j.is_discarded() || !j.is_object() || !j.value("sprites", json()).is_object()) {
    if (error) *error = "not an atlas table";
    return nullptr;
  }
  auto atlas = std::make_shared<SpriteAtlas>(std::move(name));
  for (auto& [key, entry] : j["sprites"].items()) {
    auto s = std::make_shared<Sprite>();
    s->name = key;
    s->texture = texture;
    std::string why;
    // One bad entry rejects the whole atlas, and its name leads the reason.
    if (!ReadEntry(entry, *s, &why)) {
      if (error) *error = std::string(key).append(": ").append(why);
      return nullptr;
    }
    atlas->Add(std::move(s));
  }
  return atlas;
}

}  // namespace eng
