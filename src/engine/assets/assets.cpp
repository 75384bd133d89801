/*
 * Finds pictures, atlases, materials, sprite sets and text under the resources folder and shares
 * what is already loaded. The caches hold weak pointers: an asset lives as long as something uses
 * it, and a later request builds it again. Sprites and atlases meet in textures_, keyed by file,
 * so one picture has one live texture however it was reached. Absent assets return null and the
 * Load methods for sprites, materials and sprite sets report them once per key, while unreadable
 * tables are logged at each attempt.
 */
#include "engine/assets/assets.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/sprite_set.h"

namespace eng {
namespace {

std::optional<std::string> ReadText(const std::filesystem::path& file) {
  if (file.empty()) return std::nullopt;
  auto bytes = ReadFileBytes(file);
  // An existing empty file gives an empty string; only an absent one gives no value.
  if (bytes.empty() && !std::filesystem::exists(file)) return std::nullopt;
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

// Removes the extensions wherever they occur, not just at the end: "a.png_2" becomes "a_2". The
// match is case-sensitive, so "a.PNG" stays as it is.
std::string WithoutPictureExtension(std::string_view name) {
  std::string out(name);
  for (std::string_view ext : {".png", ".jpg"})
    for (size_t at; (at = out.find(ext)) != std::string::npos;) out.erase(at, ext.size());
  return out;
}

Assets::Assets(std::filesystem::path resources, GraphicsDevice* gpu, ImageDecoder* decoder)
    : root_(std::move(resources)), gpu_(gpu), decoder_(decoder) {}

Assets::~Assets() = default;

Assets& Assets::Current() {
  return Engine::Current().assets();
}

// Tries the extensions in the order given, then the path as written, and returns an empty path if
// none is a regular file. For "a.json" with {".json"} it looks for "a.json.json" and then finds
// "a.json".
std::filesystem::path Assets::Locate(std::string_view path,
                                     std::initializer_list<std::string_view> extensions) const {
  std::error_code ec;
  for (std::string_view ext : extensions) {
    auto file = root_ / (std::string(path) + std::string(ext));
    // The overload with an error code makes an inaccessible path count as not found instead of
    // throwing.
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  auto plain = root_ / std::string(path);
  if (std::filesystem::is_regular_file(plain, ec)) return plain;
  return {};
}

void Assets::ComplainOnce(const std::string& key, std::string_view text) {
  if (complained_.insert(key).second) Complain(text);
}

SpritePtr Assets::MakeSprite(std::string_view path) {
  std::string stem = WithoutPictureExtension(path);
  auto file = Locate(stem, {".png", ".jpg"});
  if (file.empty()) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::filesystem::path(stem).filename().string();
  auto side = ReadText(root_ / (stem + ".sprite.json"));
  std::string why;
  // A side file that exists but cannot be read fails the sprite; it does not fall back to
  // measuring the picture.
  if (side && !ReadSpriteTable(*side, *sprite, &why)) {
    LogError(root_.string() + "/" + stem + ".sprite.json: " + why);
    return nullptr;
  }
  int w = static_cast<int>(sprite->rect.width), h = static_cast<int>(sprite->rect.height);
  if (!side) {
    // A picture without a side file (a photo, a downloaded image) has to be measured.
    Image image;
    auto bytes = ReadFileBytes(file);
    if (!decoder_) {
      LogError("no picture decoder to measure " + file.string());
      return nullptr;
    }
    if (!decoder_->Decode(bytes, image)) {
      LogError("not a picture: " + file.string());
      return nullptr;
    }
    w = image.width;
    h = image.height;
    sprite->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  }
  auto key = file.string();
  // An unknown key creates an empty entry, whose lock gives null just like an expired one, so both
  // cases load the texture below.
  auto texture = textures_[key].lock();
  if (!texture) {
    texture = std::make_shared<Texture>(gpu_, decoder_, file, w, h);
    textures_[key] = texture;
  }
  sprite->texture = std::move(texture);
  return sprite;
}

// Returns null without a message, for callers to whom a missing picture is no error; LoadSprite
// adds the complaint.
SpritePtr Assets::FindSprite(std::string_view path) {
  // "x" and "x.png" are one picture.
  std::string key = WithoutPictureExtension(path);
  if (auto it = sprites_.find(key); it != sprites_.end())
    if (auto s = it->second.lock()) return s;
  auto sprite = MakeSprite(key);
  // Failures are not cached, so a picture that appears later is found by the next call.
  if (sprite) sprites_[key] = sprite;
  return sprite;
}

SpritePtr Assets::LoadSprite(std::string_view path) {
  auto sprite = FindSprite(path);
  if (!sprite)
    ComplainOnce("sprite:" + std::string(path), "sprite not found: " + std::string(path));
  return sprite;
}

AtlasPtr Assets::LoadAtlas(std::string_view path) {
  if (auto it = atlases_.find(path); it != atlases_.end())
    if (auto a = it->second.lock()) {
      // The weak cache alone would let the atlas go as soon as the caller drops it. This list
      // holds a strong reference, and the search keeps each atlas from being added twice.
      if (std::find(frameAtlases_.begin(), frameAtlases_.end(), a) == frameAtlases_.end())
        frameAtlases_.push_back(a);
      return a;
    }
  auto table = ReadText(Locate(path, {".atlas.json"}));
  auto picture = Locate(path, {".png"});
  // Silent here; LoadAtlasSprite and LoadSpriteSet report the failure under the name that was
  // asked for.
  if (!table || picture.empty()) return nullptr;
  // Parsed with exceptions off, so bad JSON gives a discarded value. The size then stays 0 by 0,
  // and ReadAtlasTable gets the same text and decides whether the table is usable.
  auto j = nlohmann::json::parse(*table, nullptr, false);
  int w = 0, h = 0;
  if (!j.is_discarded() && j.is_object() && j.contains("size") && j["size"].is_array() &&
      j["size"].size() == 2 && j["size"][0].is_number() && j["size"][1].is_number()) {
    w = j["size"][0].get<int>();
    h = j["size"][1].get<int>();
  }
  // The sprites outlive the table they were cut from: the next lookup reads the table again but
  // must find the picture they share, or every lookup uploads another copy and breaks batches.
  auto texture = textures_[picture.string()].lock();
  if (!texture) {
    texture = std::make_shared<Texture>(gpu_, decoder_, picture, w, h);
    textures_[picture.string()] = texture;
  }
  std::string why;
  auto atlas =
      ReadAtlasTable(*table, std::filesystem::path(path).filename().string(), texture, &why);
  if (!atlas) {
    LogError(std::string(path) + ".atlas.json: " + why);
    return nullptr;
  }
  atlases_[std::string(path)] = atlas;
  // Keeps the new atlas alive while it is in this list, so several sprites fetched from it in a
  // row do not read the table each time.
  frameAtlases_.push_back(atlas);
  return atlas;
}

SpritePtr Assets::LoadAtlasSprite(std::string_view atlasPath, std::string_view spriteName) {
  auto atlas = LoadAtlas(atlasPath);
  SpritePtr sprite = atlas ? atlas->GetSprite(spriteName) : nullptr;
  if (!sprite) {
    std::string what = std::string(atlasPath) + ":" + std::string(spriteName);
    ComplainOnce("sprite:" + what, "sprite not found: " + what);
  }
  return sprite;
}

// A colon selects a sprite within an atlas: "ui/icons:star" is sprite "star" of atlas "ui/icons".
// The first colon splits, so further ones belong to the sprite's name. Without a colon the whole
// text is a picture's path.
SpritePtr Assets::ResolveSprite(std::string_view reference) {
  if (auto colon = reference.find(':'); colon != std::string_view::npos)
    return LoadAtlasSprite(reference.substr(0, colon), reference.substr(colon + 1));
  return LoadSprite(reference);
}

MaterialPtr Assets::LoadMaterial(std::string_view path) {
  if (auto it = materials_.find(path); it != materials_.end())
    if (auto m = it->second.lock()) return m;
  std::string name = std::filesystem::path(path).filename().string();
  MaterialPtr material;
  // A file wins over the built-in names. Without one, the last part of the path decides, so
  // "any/folder/Sepia" still gives the built-in sepia material.
  if (auto text = ReadText(Locate(path, {".material.json", ".json"}))) {
    auto j = nlohmann::json::parse(*text, nullptr, false);
    // Discarded JSON is not an object, so unreadable text ends in the same error as an unknown
    // kind.
    auto kind =
        j.is_object() ? EnumFromName<MaterialKind>(j.value("kind", std::string())) : std::nullopt;
    if (!kind) {
      LogError(std::string(path) + ": a material needs a kind (Normal, Sepia, Blur)");
      return nullptr;
    }
    float radius = j.value("radius", 6.f);
    material = std::make_shared<Material>(name, *kind, radius);
  } else if (name == "Sepia") {
    material = Material::Sepia();
  } else if (name == "Blur") {
    material = Material::Blur();
  } else if (name == "Default") {
    material = std::make_shared<Material>();
  } else {
    ComplainOnce("material:" + std::string(path), "material not found: " + std::string(path));
    return nullptr;
  }
  materials_[std::string(path)] = material;
  return material;
}

// Needs three files with the same stem: the atlas table, its picture and the sprite set table,
// which is read against that atlas. If any is absent, one complaint covers them all.
SpriteSetPtr Assets::LoadSpriteSet(std::string_view path) {
  if (auto it = spriteSets_.find(path); it != spriteSets_.end())
    if (auto s = it->second.lock()) return s;
  auto atlas = LoadAtlas(path);
  auto table = ReadText(Locate(path, {".spriteset.json"}));
  if (!atlas || !table) {
    ComplainOnce("spriteset:" + std::string(path), "sprite set not found: " + std::string(path));
    return nullptr;
  }
  std::string why;
  std::shared_ptr<const SpriteSet> set =
      ReadSpriteSetTable(*table, std::filesystem::path(path).filename().string(), *atlas, &why);
  if (!set) {
    LogError(std::string(path) + ".spriteset.json: " + why);
    return nullptr;
  }
  spriteSets_[std::string(path)] = set;
  return set;
}

std::optional<std::string> Assets::LoadText(std::string_view path) {
  return ReadText(Locate(path, {".json", ".txt", ".xml"}));
}

std::optional<std::vector<uint8_t>> Assets::LoadBytes(std::string_view path) {
  // No extensions are tried, so the path must carry its own.
  auto file = Locate(path, {});
  if (file.empty()) return std::nullopt;
  return ReadFileBytes(file);
}

SpritePtr Assets::SpriteFromImage(std::string name, Image image, float ppu) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->rect = {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
  sprite->ppu = ppu;
  // This texture is not entered in textures_, so each call makes its own and FinishDecodes does
  // not reach it.
  sprite->texture = std::make_shared<Texture>(gpu_, std::move(image));
  return sprite;
}

SpritePtr Assets::SpriteFromBytes(std::string name, std::span<const uint8_t> bytes) {
  Image image;
  // Bytes that cannot be decoded, or a missing decoder, give null without a log line; the caller
  // has to handle it.
  if (!decoder_ || !decoder_->Decode(bytes, image)) return nullptr;
  return SpriteFromImage(std::move(name), std::move(image));
}

void Assets::FinishDecodes() const {
  // Expired entries stay in the map and are skipped by the lock.
  for (auto& [_, weak] : textures_)
    if (auto t = weak.lock()) t->FinishDecode();
}

int Assets::loadedTextureCount() const {
  int n = 0;
  for (auto& [_, weak] : textures_)
    if (auto t = weak.lock(); t && t->loaded()) ++n;
  for (auto& [_, weak] : atlases_)
    if (auto a = weak.lock();
        a && !a->sprites().empty() && a->sprites().begin()->second->texture->loaded())
      ++n;
  return n;
}

}  // namespace eng

namespace eng {

// Builds the Assets on the first call from the folder and devices platform_ holds at that moment,
// and returns the same object afterwards. Changing platform_ later does not alter it.
Assets& Engine::assets() {
  struct Holder {
    std::unique_ptr<Assets> assets;
  };
  auto& h = Global<Holder>();
  if (!h.assets)
    h.assets =
        std::make_unique<Assets>(platform_.folders.resources, platform_.graphics, platform_.images);
  return *h.assets;
}

}  // namespace eng
