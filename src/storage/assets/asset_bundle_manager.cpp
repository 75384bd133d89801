/*
 * Finds asset bundles by key, opens them and takes sprites, atlases, text, bytes and sounds out of
 * them. The getters go through getAssetBundle, which looks in the registry, then in the cache
 * folder, then in the streaming assets. GetAssetBundle takes the same route in two callback steps,
 * and LoadAssetBundleAsync spreads the opening over frames. Opened bundles stay in one registry
 * shared through the engine until Unload, so a file replaced on disk is not picked up by the
 * getters before that.
 */
#include "storage/assets/asset_bundle_manager.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "storage/cache/cache_file_manager.h"
#include "storage/cache/safe_unzip.h"

namespace fs = std::filesystem;
using BundlePtr = std::shared_ptr<eng::AssetBundle>;

namespace {
// refs and order hold the same keys: Register adds to both and Unload removes from both.
struct Registry {
  std::map<std::string, AssetBundleRef> refs;
  std::vector<std::string> order;  // keys in the order they were opened
  // Sounds taken out of a bundle are played from a file beside the cache; one per entry.
  std::map<std::string, std::shared_ptr<eng::AudioClip>> clips;
};
Registry& Reg() {
  return eng::Engine::Current().Global<Registry>();
}

void Register(const std::string& key, BundlePtr bundle) {
  auto& r = Reg();
  // Has to come before the assignment below, which inserts the key. Registering a, b and a again
  // leaves the order a, b, with the second bundle of a in place.
  if (!r.refs.count(key)) r.order.push_back(key);
  r.refs[key] = AssetBundleRef{std::move(bundle), key};
}

// Open at once; a file that is no bundle still registers its key, with an empty bundle.
BundlePtr OpenNow(const std::string& key, const std::string& file) {
  eng::LogInfo("新規読み込み:" + file);
  BundlePtr bundle = eng::AssetBundle::LoadFromFile(file);
  Register(key, bundle);
  return bundle;
}

// Entries are resource paths ("Sprites/Gift/item01"); the game asks by the bare name as well.
std::string EntryOf(const eng::AssetBundle& bundle, const std::string& name) {
  if (name.empty()) return {};
  // A full path wins over a bare name. Otherwise "item01" finds "Sprites/Gift/item01"; if two
  // folders hold that name, the first one listed is taken.
  if (bundle.Contains(name)) return name;
  for (auto& entry : bundle.GetAllAssetNames())
    if (fs::path(entry).filename().string() == name) return entry;
  return {};
}

// An atlas is two entries with one stem: "UI/icons" needs "UI/icons.atlas.json" and
// "UI/icons.png". Nothing is cached here: every successful call decodes the picture again and
// makes a new texture, so callers should hold on to the result.
eng::AtlasPtr AtlasFrom(const eng::AssetBundle& bundle, const std::string& name) {
  const std::string entry = EntryOf(bundle, name);
  if (entry.empty()) return nullptr;
  auto table = bundle.LoadText(entry + ".atlas.json");
  auto picture = bundle.LoadBytes(entry + ".png");
  auto& assets = eng::Assets::Current();
  eng::Image image;
  // The tests run left to right, so Decode is reached only with a table, a picture and a decoder
  // present.
  if (!table || !picture || !assets.decoder() || !assets.decoder()->Decode(*picture, image)) {
    eng::LogError(bundle.name() + ": not an atlas: " + name);
    return nullptr;
  }
  auto texture = std::make_shared<eng::Texture>(assets.gpu(), std::move(image));
  std::string why;
  auto atlas = eng::ReadAtlasTable(*table, fs::path(entry).filename().string(), texture, &why);
  if (!atlas) eng::LogError(bundle.name() + ": " + entry + ".atlas.json: " + why);
  return atlas;
}
}  // namespace

std::string AssetBundleManager::FindBundleFile(const std::string& keyName) {
  // The key becomes a path below two folders, so one that IsSafeRelativePath refuses is treated as
  // not found.
  if (!IsSafeRelativePath(keyName)) return {};
  std::error_code ec;
  const fs::path cached = fs::path(CacheFileManager::GetCacheFilePath()) / keyName;
  // The cache comes first, so a cached file takes the place of a shipped one with the same key.
  // With the error code a failed check does not throw; it counts as no file.
  if (fs::is_regular_file(cached, ec)) return cached.string();
  const fs::path& streaming = eng::Engine::Current().platform().folders.streamingAssets;
  // An empty folder joined with the key would give a path relative to the working directory.
  if (streaming.empty()) return {};
  const fs::path shipped = streaming / keyName;
  if (fs::is_regular_file(shipped, ec)) {
    eng::LogInfo("ビルド内のABファイル軍");
    return shipped.string();
  }
  return {};
}

BundlePtr AssetBundleManager::getAssetBundle(const std::string& keyName) {
  if (keyName.empty()) return nullptr;
  auto& r = Reg();
  // A key registered with an empty bundle is also answered here, with null, and its file is not
  // tried again until the key is unloaded.
  if (auto it = r.refs.find(keyName); it != r.refs.end()) {
    eng::LogInfo("=============AssetBundle読み込み済み アプリ内 " + keyName);
    return it->second.assetBundle;
  }
  eng::LogInfo("-------------AssetBundle初回読み込み" + keyName);
  const std::string file = FindBundleFile(keyName);
  if (file.empty()) {
    eng::LogInfo("どこにもAssetBundleがない");
    return nullptr;
  }
  return OpenNow(keyName, file);
}

std::shared_ptr<eng::AudioClip> AssetBundleManager::GetAudioClip(
    const std::string& audioClipName, const std::string& assetBundleKey) {
  BundlePtr bundle = getAssetBundle(assetBundleKey);
  if (!bundle) return nullptr;
  const std::string entry = EntryOf(*bundle, audioClipName);
  if (entry.empty()) return nullptr;
  auto& clips = Reg().clips;
  // Built from the entry found, not the name asked for, so "title" and "BGM/title" share one clip.
  // With the key "sound" the id is "sound/BGM/title"; Unload relies on the key standing in front.
  const std::string id = assetBundleKey + "/" + entry;
  if (auto it = clips.find(id); it != clips.end()) return it->second;
  auto* audio = eng::Engine::Current().platform().audio;
  if (!audio) return nullptr;
  // The first extension present decides: if the .ogg exists but does not load, the result is null
  // and the .wav is not tried.
  for (const char* ext : {".ogg", ".wav"}) {
    auto bytes = bundle->LoadBytes(entry + ext);
    if (!bytes) continue;
    // The device plays files; the sound goes beside the cache under a folder of its bundle.
    const fs::path file = fs::path(CacheFileManager::GetCacheFilePath()) / ".bundle-sounds" /
                          assetBundleKey / (entry + ext);
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before Load below opens it; a named stream would still be open then.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes->data()),
               static_cast<std::streamsize>(bytes->size()));
    auto clip = audio->Load(file);
    // Only a clip that loaded is kept, so a failure is tried again on the next call.
    if (clip) clips[id] = clip;
    return clip;
  }
  return nullptr;
}

eng::AtlasPtr AssetBundleManager::GetSpriteAtlas(const std::string& spriteAtlasName,
                                                 const std::string& assetBundleKey) {
  eng::LogInfo("GetSpriteAtlas==============" + spriteAtlasName + " AB" + assetBundleKey);
  if (assetBundleKey.empty()) return nullptr;
  BundlePtr bundle = getAssetBundle(assetBundleKey);
  return bundle ? AtlasFrom(*bundle, spriteAtlasName) : nullptr;
}

eng::SpritePtr AssetBundleManager::GetSprite(const std::string& filename,
                                             const std::string& assetBundleKey) {
  BundlePtr bundle = getAssetBundle(assetBundleKey);
  if (!bundle) return nullptr;
  const std::string entry = EntryOf(*bundle, filename);
  return entry.empty() ? nullptr : bundle->LoadSprite(entry, eng::Assets::Current());
}

eng::SpritePtr AssetBundleManager::GetSprite(const std::string& filename,
                                             const std::string& spriteAtlasName,
                                             const std::string& assetBundleKey) {
  BundlePtr bundle = getAssetBundle(assetBundleKey);
  if (!bundle) return nullptr;
  auto atlas = AtlasFrom(*bundle, spriteAtlasName);
  // Sprites are looked up by name without folder or extension: "Gift/item01.png" asks the atlas
  // for "item01".
  return atlas ? atlas->GetSprite(fs::path(filename).stem().string()) : nullptr;
}

// Gives nullopt for a missing bundle as well as for a missing entry, so a caller cannot tell the
// two apart. The version for bytes below works the same way.
template <>
std::optional<std::string> AssetBundleManager::GetAsset<std::string>(
    const std::string& assetName, const std::string& assetBundleKey) {
  BundlePtr bundle = getAssetBundle(assetBundleKey);
  if (!bundle) return std::nullopt;
  eng::LogError("ファイルありましたねGetAsset");
  const std::string entry = EntryOf(*bundle, assetName);
  return entry.empty() ? std::nullopt : bundle->LoadText(entry);
}

template <>
std::optional<std::vector<uint8_t>> AssetBundleManager::GetAsset<std::vector<uint8_t>>(
    const std::string& assetName, const std::string& assetBundleKey) {
  BundlePtr bundle = getAssetBundle(assetBundleKey);
  if (!bundle) return std::nullopt;
  eng::LogError("ファイルありましたねGetAsset");
  const std::string entry = EntryOf(*bundle, assetName);
  return entry.empty() ? std::nullopt : bundle->LoadBytes(entry);
}

// Despite the name, the callback runs before this returns, since each step of GetAssetBundle calls
// straight through. It gets null when the bundle or the atlas is missing; with an empty key it is
// not called.
void AssetBundleManager::GetSpriteAtlasAsync(const std::string& spriteAtlasName,
                                             const std::string& keyName,
                                             std::function<void(eng::AtlasPtr)> callback) {
  GetAssetBundle(keyName,
                 [spriteAtlasName, callback = std::move(callback)](const BundlePtr& bundle) {
                   if (callback) callback(bundle ? AtlasFrom(*bundle, spriteAtlasName) : nullptr);
                 });
}

// The callback must not be empty, as it is called without a test.
void AssetBundleManager::GetAssetBundle(const std::string& keyName, AssetBundleCallBack callback) {
  LoadAssetBundleFromCache(keyName, [keyName, callback = std::move(callback)](BundlePtr bundle) {
    // Null here means an unknown key or one registered with an empty bundle. Both go on to the
    // files, so unlike getAssetBundle this opens a failed file again.
    if (bundle) {
      callback(std::move(bundle));
      return;
    }
    LoadAssetBundleFromTemporaryCacheAndStreamignAssets(
        keyName, [callback](BundlePtr opened) { callback(std::move(opened)); });
  });
}

void AssetBundleManager::LoadAssetBundleFromCache(const std::string& keyName,
                                                  const AssetBundleCallBack& callback) {
  if (keyName.empty() || !callback) return;
  auto& refs = Reg().refs;
  auto it = refs.find(keyName);
  callback(it == refs.end() ? nullptr : it->second.assetBundle);
}

void AssetBundleManager::LoadAssetBundleFromTemporaryCacheAndStreamignAssets(
    const std::string& keyName, const AssetBundleCallBack& callback) {
  if (keyName.empty() || !callback) return;
  const std::string file = FindBundleFile(keyName);
  // OpenNow registers the key, so the next request is answered from the registry if the bundle
  // opened.
  callback(file.empty() ? nullptr : OpenNow(keyName, file));
}

// Key and action are taken by value because the coroutine goes on after the caller's arguments may
// be gone. The action also runs for a key whose bundle turned out empty, but not when no file is
// found.
eng::Routine AssetBundleManager::LoadAssetBundleAsync(std::string keyName,
                                                      std::function<void()> action) {
  if (Reg().refs.count(keyName)) {
    eng::LogInfo("=============AssetBundle読み込み済み アプリ内 " + keyName);
    if (action) action();
    co_return;
  }
  eng::LogInfo("-------------AssetBundle初回読み込み" + keyName);
  const std::string file = FindBundleFile(keyName);
  if (file.empty()) {
    eng::LogInfo("どこにもAssetBundleがない");
    co_return;
  }
  eng::LogInfo("新規非同期読み込み:" + file);
  auto request = eng::LoadBundleAsync(file);
  // A loop rather than a predicate holding the request: g++ 12 frees the captures of a
  // temporary inside co_await twice.
  while (!request->isDone()) co_await eng::NextFrame();
  // Two overlapping opens of one key register it once; the later result stays.
  Register(keyName, request->bundle());
  if (action) action();
}

void AssetBundleManager::Unload(const std::string& keyName, bool allObjects) {
  auto& r = Reg();
  auto it = r.refs.find(keyName);
  if (it == r.refs.end()) return;
  // Other holders of the shared pointer keep the bundle object, but its content is unloaded for
  // them too.
  if (it->second.assetBundle) it->second.assetBundle->Unload(allObjects);
  r.refs.erase(it);
  std::erase(r.order, keyName);
  // The slash keeps "bgm2/title" when "bgm" is unloaded. Only the registry's hold on the clips
  // ends; the sound files written beside the cache stay.
  std::erase_if(r.clips, [&](auto& c) { return c.first.starts_with(keyName + "/"); });
}

void AssetBundleManager::UnloadAll(bool allObjects) {
  // No bundle of this game has to stay loaded, so every key goes.
  for (const std::string& key : GetAllLoadedAssetBundle()) Unload(key, allObjects);
}

std::vector<std::string> AssetBundleManager::GetAllLoadedAssetBundle() {
  // Returned as a copy, which UnloadAll needs: Unload erases from this list while that loop is
  // running over the keys.
  return Reg().order;
}
