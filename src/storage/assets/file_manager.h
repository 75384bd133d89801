// Finds an asset by its resource path: first among the built resources, then among the pictures
// and sounds downloaded into the cache directory, then in the asset bundle that the file-info
// table "infos/FileInfos" names for it. Serves atlases, sprites (also from local picture files),
// sound clips, texts and the newest copy of a scenario-tool sound table. Nothing found is empty.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/assets/sprite.h"
#include "engine/core/json.h"
#include "engine/platform/audio_device.h"
#include "engine/scene/component.h"

namespace eng {
class SpriteSet;
}

class FileManager : public eng::Component {
  ENG_COMPONENT(FileManager, eng::Component)
  ENG_NO_FIELDS

 public:
  static FileManager& Instance();

  eng::AtlasPtr GetSpriteAtlas(const std::string& spriteAtlasPath);
  // The caller starts the routine; `callback` runs once the atlas has been stored.
  eng::Routine GetSpriteAtlasAsync(std::string spriteAtlasName, std::function<void()> callback);
  eng::SpritePtr GetSpriteFromFile(const std::string& path, float pivotX = 0.5f,
                                   float pivotY = 0.5f);
  // A picture file in the cache or data directory; bytes that are no picture give no sprite.
  eng::SpritePtr GetSpriteFromLocalFile(const std::string& path, float x = 0.5f, float y = 0.5f);
  std::string GetSpritePath(const std::string& path) const;
  std::shared_ptr<eng::AudioClip> GetAudioClip(const std::string& filename);
  // std::string (a text) or std::vector<uint8_t> (bytes).
  template <class T>
  std::optional<T> GetAsset(const std::string& filename);
  // Only the resources: std::string, eng::SpritePtr, eng::AtlasPtr or the sprite sets of "Psb/".
  template <class T>
  T load(const std::string& _path);
  static std::string GetLatestPravikJsonFile(const std::string& jsonName);

  bool ExistsSpriteAtlasResources(const std::string& spriteAtlasName) const;
  int GetNotExistsCacheFileIDOfSpriteAtlas(const std::string& spriteAtlasName);
  int GetCacheFileID(const std::string& filename) const;

  void UnloadSpriteAtlas();
  void UnloadAllJpgPngSprite();
  void UnloadAllJpgPngSprite(const std::map<std::string, std::string>& omits);
  void UnloadJpgPngSprite(const std::string& filename);

  void Awake() override;

 private:
  std::string BundleKey(const eng::JsonValue& section, const std::string& name) const;

  eng::JsonValue _fileInfoList, _fileInfos, _spriteAtlasInfos, _spriteInfos, _soundsInfos,
      _allInfos;
  eng::JsonValue _assetBundleInfos = eng::JsonValue::Object();
  std::map<std::string, eng::AtlasPtr> _dictLoadSpriteAtlas;
  // Kept writable so that an unload can take the texture away from sprites still handed out.
  std::map<std::string, std::shared_ptr<eng::Sprite>> _dictLoadSprites;
  std::map<std::string, std::shared_ptr<eng::Texture>> _dictLoadTexture2D;
  // Sound clips of the resources, loaded once.
  std::map<std::string, std::shared_ptr<eng::AudioClip>> clips_;
};
