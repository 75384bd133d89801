// Resources by path under the built resources folder ("Sprites/UI/btn_ok", "SpriteAtlas/Story/
// Character01", "infos/HomeBalloon"), cached while anything uses them. Pictures keep their
// pixels off the GPU until first drawn. A sprite asked for by path that is found nowhere is
// complained about once.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/platform/graphics.h"
#include "engine/platform/image.h"

namespace eng {

class Material;
class SpriteSet;

class Assets {
 public:
  Assets(std::filesystem::path resources, GraphicsDevice* gpu, ImageDecoder* decoder);
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  static Assets& Current();  // the running engine's

  const std::filesystem::path& root() const { return root_; }
  GraphicsDevice* gpu() const { return gpu_; }
  ImageDecoder* decoder() const { return decoder_; }

  // A picture by path, with or without ".png"/".jpg"; null with one complaint when missing.
  SpritePtr LoadSprite(std::string_view path);
  // The same without a complaint, for pictures that may be missing.
  SpritePtr FindSprite(std::string_view path);
  // An atlas by path ("SpriteAtlas/Story/Character01"); null when missing (no complaint).
  AtlasPtr LoadAtlas(std::string_view path);
  // A sprite of an atlas; null with one complaint when either is missing.
  SpritePtr LoadAtlasSprite(std::string_view atlasPath, std::string_view spriteName);
  // Looks a template's sprite reference up: "Sprites/UI/x" or "SpriteAtlas/UI/Common:x".
  SpritePtr ResolveSprite(std::string_view reference);

  std::shared_ptr<const Material> LoadMaterial(std::string_view path);
  std::shared_ptr<const SpriteSet> LoadSpriteSet(std::string_view path);

  // The text of a resource ("infos/HomeBalloon" finds infos/HomeBalloon.json).
  std::optional<std::string> LoadText(std::string_view path);
  std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
  // The file a resource path names, or empty when there is none.
  std::filesystem::path Locate(std::string_view path,
                               std::initializer_list<std::string_view> extensions) const;

  // A sprite from picture bytes (a downloaded image, a bundle entry), sized by decoding.
  SpritePtr SpriteFromBytes(std::string name, std::span<const uint8_t> bytes);
  // A sprite over pixels in memory.
  SpritePtr SpriteFromImage(std::string name, Image image, float ppu = 100);

  // Complains once per key for the life of this object.
  void ComplainOnce(const std::string& key, std::string_view text);
  // Textures with a GPU copy that some sprite still uses.
  int loadedTextureCount() const;
  // Waits for the pictures that workers are decoding.
  void FinishDecodes() const;
  // An atlas looked up is held to the end of the frame, so that a template naming many of its
  // sprites reads its table once; the engine lets them go here.
  void EndFrame() { frameAtlases_.clear(); }

 private:
  SpritePtr MakeSprite(std::string_view path);
  std::filesystem::path root_;
  GraphicsDevice* gpu_;
  ImageDecoder* decoder_;
  std::map<std::string, std::weak_ptr<const Sprite>, std::less<>> sprites_;
  std::map<std::string, std::weak_ptr<const SpriteAtlas>, std::less<>> atlases_;
  std::map<std::string, std::weak_ptr<Texture>, std::less<>> textures_;
  std::map<std::string, std::weak_ptr<const Material>, std::less<>> materials_;
  std::map<std::string, std::weak_ptr<const SpriteSet>, std::less<>> spriteSets_;
  std::set<std::string, std::less<>> complained_;
  std::vector<AtlasPtr> frameAtlases_;
};

// Removes the picture extensions from a name, as the game's tables name parts with them.
std::string WithoutPictureExtension(std::string_view name);

}  // namespace eng
