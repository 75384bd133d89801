// Asset bundles: zip archives of built resources, opened at once or on a worker thread so the
// frame never waits, from which named assets load and which are unloaded when done with.
// Names inside a bundle are paths as under the resources folder, without extension
// ("Sprites/Gift/item01"); a picture's side file travels with it.
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"

namespace eng {

class Assets;

class AssetBundle {
 public:
  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  // Null (with the reason logged) when the file is missing or no zip.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<uint8_t> bytes,
                                                     std::string name = "bundle");
  // The same without logging, safe on any thread; the reason goes to `error`.
  static std::shared_ptr<AssetBundle> Open(std::vector<uint8_t> bytes, std::string name,
                                           std::string* error);

  const std::string& name() const { return name_; }
  // Entry paths without extension, side files left out.
  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(std::string_view name) const;
  std::optional<std::vector<uint8_t>> LoadBytes(std::string_view name) const;
  std::optional<std::string> LoadText(std::string_view name) const;
  // A picture of the bundle as a sprite (using its side file when there is one).
  SpritePtr LoadSprite(std::string_view name, Assets& assets) const;
  // Closes the archive; with `unloadAllLoadedObjects` the sprites made from it turn white
  // rather than keep their pixels.
  void Unload(bool unloadAllLoadedObjects);
  bool loaded() const { return archive_ != nullptr; }

 private:
  AssetBundle() = default;
  std::string Find(std::string_view name, std::initializer_list<std::string_view> exts) const;
  std::optional<std::vector<uint8_t>> Read(const std::string& entry) const;

  std::string name_;
  std::vector<uint8_t> memory_;  // keeps in-memory archives alive
  void* archive_ = nullptr;      // zip_t
  std::vector<std::string> entries_;
  mutable std::vector<std::weak_ptr<Sprite>> made_;
};

// An opening in progress: poll isDone each frame.
class BundleRequest {
 public:
  explicit BundleRequest(const std::filesystem::path& file);
  bool isDone() const;
  float progress() const { return isDone() ? 1.f : 0.f; }
  // The bundle, once done (null when it failed).
  std::shared_ptr<AssetBundle> bundle();

 private:
  std::future<std::shared_ptr<AssetBundle>> future_;
  std::string error_;
  std::shared_ptr<AssetBundle> result_;
  bool taken_ = false;
};

// Starts opening a bundle without blocking the frame.
std::shared_ptr<BundleRequest> LoadBundleAsync(const std::filesystem::path& file);

}  // namespace eng
