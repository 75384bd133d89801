// The asset bundles the game has opened, by bundle key (the bundle's file name as the file-info
// table names it). A bundle opens at its first use, from the cache directory where downloaded
// cache files put it, else from the streaming-assets folder, and stays open until unloaded.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/assets/bundle.h"
#include "engine/platform/audio_device.h"

namespace eng {
class Component;
}

struct AssetBundleRef {
  std::shared_ptr<eng::AssetBundle> assetBundle;  // empty when the file did not open
  std::string keyName;
};

class AssetBundleManager {
 public:
  using AssetBundleCallBack = std::function<void(std::shared_ptr<eng::AssetBundle>)>;

  // The registered bundle, opening its file on first use; null for an empty key or no file.
  static std::shared_ptr<eng::AssetBundle> getAssetBundle(const std::string& keyName);

  static std::shared_ptr<eng::AudioClip> GetAudioClip(const std::string& audioClipName,
                                                      const std::string& assetBundleKey);
  static eng::AtlasPtr GetSpriteAtlas(const std::string& spriteAtlasName,
                                      const std::string& assetBundleKey);
  static eng::SpritePtr GetSprite(const std::string& filename, const std::string& assetBundleKey);
  static eng::SpritePtr GetSprite(const std::string& filename, const std::string& spriteAtlasName,
                                  const std::string& assetBundleKey);
  // The text or the bytes of an asset (std::string or std::vector<uint8_t>).
  template <class T>
  static std::optional<T> GetAsset(const std::string& assetName, const std::string& assetBundleKey);

  // The callback chain: the registered bundle, else the file opened now. Runs within the call;
  // an empty key or no callback never calls back.
  static void GetSpriteAtlasAsync(const std::string& spriteAtlasName, const std::string& keyName,
                                  std::function<void(eng::AtlasPtr)> callback);
  static void GetAssetBundle(const std::string& keyName, AssetBundleCallBack callback);
  static void LoadAssetBundleFromCache(const std::string& keyName,
                                       const AssetBundleCallBack& callback);
  static void LoadAssetBundleFromTemporaryCacheAndStreamignAssets(
      const std::string& keyName, const AssetBundleCallBack& callback);

  // Opens a bundle without blocking the frame; the caller starts the routine on its component.
  static eng::Routine LoadAssetBundleAsync(std::string keyName, std::function<void()> action = {});

  static void Unload(const std::string& keyName, bool allObjects);
  static void UnloadAll(bool allObjects);
  static std::vector<std::string> GetAllLoadedAssetBundle();

  // Where the file of a key is: the cache directory, else the streaming assets; empty if neither.
  static std::string FindBundleFile(const std::string& keyName);
};
