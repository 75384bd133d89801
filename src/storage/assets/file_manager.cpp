/*
 * Turns a path the game asks for into a sprite, atlas, sound clip, text or bytes by trying one
 * store after another until one answers: built resources, then for pictures the data and cache
 * directories, and last the asset bundle named in the info tables. Awake fills those tables, so
 * lookups through a bundle or cache file number depend on it having run. Folder parts matter only
 * for resources; the directories are searched by file name and the tables by bare name. Local
 * pictures are held in two maps under the same name, which loads and unloads must change together.
 */
#include "storage/assets/file_manager.h"

#include <fstream>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/sprite_set.h"
#include "engine/scene/singleton.h"
#include "storage/assets/asset_bundle_manager.h"
#include "storage/assets/text_resource.h"
#include "storage/cache/cache_file_manager.h"
#include "storage/cache/safe_unzip.h"

namespace fs = std::filesystem;

namespace {
fs::path CacheDir() {
  return CacheFileManager::GetCacheFilePath();
}
fs::path DataDir() {
  return eng::Engine::Current().platform().folders.resources;
}

// The "name" of a path: its last component without its last extension.
std::string NameOf(const std::string& path) {
  // Only the last extension goes: "img/a.b.png" gives "a.b". The info tables and the picture maps
  // use this form as their key.
  return fs::path(path).stem().string();
}
// The resource path the game means: the folder part and the name.
std::string ResourcePath(const std::string& path) {
  // "Img/card.png" becomes "Img/card", and "card.png" without a folder becomes "card" with no
  // leading slash.
  const std::string dir = fs::path(path).parent_path().string();
  return dir.empty() ? NameOf(path) : dir + "/" + NameOf(path);
}

bool IsFile(const fs::path& p) {
  std::error_code ec;
  // The error_code overload keeps a missing or unreadable path from throwing; it simply counts as
  // no file.
  return fs::is_regular_file(p, ec);
}

// Whether a file lies inside a folder once links and ".." are resolved.
bool Inside(const fs::path& file, const fs::path& folder) {
  // An empty folder has no components, so the comparison below would match it against every file.
  if (folder.empty()) return false;
  std::error_code ec;
  const fs::path f = fs::weakly_canonical(file, ec);
  if (ec) return false;
  const fs::path d = fs::weakly_canonical(folder, ec);
  if (ec) return false;
  // Compares whole path components, not characters: "/data/cache2/a.png" is not inside
  // "/data/cache", because "cache2" differs from "cache". The file is inside when every component
  // of the folder was matched.
  auto [end, _] = std::mismatch(d.begin(), d.end(), f.begin(), f.end());
  return end == d.end();
}

// Empty optional means the file did not open; an existing file without content gives an empty
// string.
std::optional<std::string> ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A missing resource gives an empty value silently, while text that does not parse is also
// reported with its path and the parser's message.
eng::JsonValue ParseResource(const std::string& path) {
  auto text = text_resource::Load(path);
  if (!text) return {};
  std::string error;
  auto json = eng::JsonValue::Parse(*text, &error);
  if (!json) {
    eng::Complain(path + ": " + error);
    return {};
  }
  return std::move(*json);
}
}  // namespace

FileManager& FileManager::Instance() {
  return eng::Singleton<FileManager>::Instance(true);
}

// Builds the lookup tables: the sections of the file-info table, and the reverse of the cache-file
// table, from each listed file name to the number of the cache file that holds it.
void FileManager::Awake() {
  _fileInfoList = ParseResource("infos/FileInfos");
  _fileInfos = _fileInfoList["Files"];
  _spriteAtlasInfos = _fileInfoList["SpriteAtlas"];
  _spriteInfos = _fileInfoList["Sprites"];
  _soundsInfos = _fileInfoList["Sounds"];
  _allInfos = _fileInfoList["All"];

  const eng::JsonValue cacheFiles = ParseResource("infos/CacheFiles");
  const int count = static_cast<int>(cacheFiles.Count());
  // Entries are looked up as "1", "2" and so on up to the count, so the numbering has to start at
  // 1 and have no gaps.
  for (int n = 1; n <= count; ++n) {
    const eng::JsonValue& entry = cacheFiles[std::to_string(n)];
    // A non-empty "files" list wins; "files_Android" is read only when that one has no elements.
    const eng::JsonValue& list =
        entry["files"].Count() > 0 ? entry["files"] : entry["files_Android"];
    for (const eng::JsonValue& file : list.Elements()) {
      eng::JsonValue info = eng::JsonValue::Object();
      info.Set("CacheFileID", n);
      // A later, higher number replaces an earlier one.
      _assetBundleInfos.Set(file.ToString(), std::move(info));
    }
  }
}

// The name has no folder or extension: an entry "title" whose "AssetBundle" is "ui_pack" gives the
// key "ui_pack". An empty result means no bundle is known, and several callers test for that.
std::string FileManager::BundleKey(const eng::JsonValue& section, const std::string& name) const {
  return section[name]["AssetBundle"].ToString();
}

eng::AtlasPtr FileManager::GetSpriteAtlas(const std::string& spriteAtlasPath) {
  // The map is keyed by the path exactly as passed in and is filled only by GetSpriteAtlasAsync;
  // atlases found further down are returned without being stored here.
  if (auto it = _dictLoadSpriteAtlas.find(spriteAtlasPath); it != _dictLoadSpriteAtlas.end())
    return it->second;
  if (auto atlas = eng::Assets::Current().LoadAtlas(spriteAtlasPath)) return atlas;
  const std::string name = NameOf(spriteAtlasPath);
  return AssetBundleManager::GetSpriteAtlas(name, BundleKey(_spriteAtlasInfos, name));
}

// Name and callback are taken by value because the routine goes on after its caller has returned,
// when references to the caller's objects could dangle.
eng::Routine FileManager::GetSpriteAtlasAsync(std::string spriteAtlasName,
                                              std::function<void()> callback) {
  if (_dictLoadSpriteAtlas.count(spriteAtlasName)) eng::LogInfo("ロード済み" + spriteAtlasName);
  if (!ExistsSpriteAtlasResources(spriteAtlasName)) co_return;
  // Resources load between frames: the atlas is read in the next one.
  co_await eng::NextFrame();
  if (auto atlas = eng::Assets::Current().LoadAtlas(spriteAtlasName)) {
    _dictLoadSpriteAtlas[spriteAtlasName] = atlas;
    if (callback) callback();
    co_return;
  }
  const std::string name = NameOf(spriteAtlasName);
  AssetBundleManager::GetSpriteAtlasAsync(name, BundleKey(_spriteAtlasInfos, name),
                                          [this, spriteAtlasName, callback](eng::AtlasPtr a) {
                                            // Stored before the callback runs, so that a callback
                                            // asking GetSpriteAtlas for the same name finds it.
                                            _dictLoadSpriteAtlas[spriteAtlasName] = std::move(a);
                                            if (callback) callback();
                                          });
}

// Tries the resource with its folder, then the plain file name in the data directory and the
// cache, then the bundle. The pivot applies only to sprites made from a local file; resource and
// bundle sprites come as they are.
eng::SpritePtr FileManager::GetSpriteFromFile(const std::string& path, float pivotX, float pivotY) {
  if (path.empty()) return nullptr;
  if (auto sprite = eng::Assets::Current().FindSprite(ResourcePath(path))) return sprite;

  std::string file = fs::path(path).filename().string();
  const std::string name = NameOf(path);
  // A name from a server is one plain file name, never a way out of the folders below.
  if (file.empty() || file == "." || file == "..") return nullptr;
  // The extension is guessed from the cache directory alone, .jpg first: with both card.jpg and
  // card.png there, "card" becomes "card.jpg". If neither exists the name stays bare and is looked
  // up as it stands.
  if (!fs::path(file).has_extension()) {
    if (IsFile(CacheDir() / (file + ".jpg")))
      file += ".jpg";
    else if (IsFile(CacheDir() / (file + ".png")))
      file += ".png";
  }
  eng::SpritePtr sprite;
  // The data directory wins over the cache when both have the file, even if the extension was
  // guessed from the cache.
  if (const fs::path inData = DataDir() / file; IsFile(inData)) {
    eng::LogInfo("dataPathにあり" + inData.string());
    sprite = GetSpriteFromLocalFile(inData.string(), pivotX, pivotY);
  } else if (const fs::path inCache = CacheDir() / file; IsFile(inCache)) {
    eng::LogInfo("temporaryPathにあり" + inCache.string());
    sprite = GetSpriteFromLocalFile(inCache.string(), pivotX, pivotY);
  }
  // A file that exists but does not decode gives no sprite, so the search goes on to the bundles.
  if (sprite) return sprite;

  // The sprite table decides whether a bundle is tried at all; the "All" table only supplies the
  // key when the sprite entry names no bundle.
  if (_spriteInfos.Has(name)) {
    std::string key = BundleKey(_spriteInfos, name);
    if (key.empty()) key = BundleKey(_allInfos, name);
    eng::LogInfo("アセットバンドルから取得 GETSPRITEFROMFILE ab:" + key + " path:" + path);
    return AssetBundleManager::GetSprite(name, key);
  }
  eng::Complain(eng::Format("{0} 無いです", path));
  return nullptr;
}

// Checks the location first, then the cached sprite, and only then reads and decodes. The decode
// proves that the bytes are a picture and gives its size.
eng::SpritePtr FileManager::GetSpriteFromLocalFile(const std::string& path, float x, float y) {
  if (!IsFile(path)) return nullptr;
  if (!Inside(path, CacheDir()) && !Inside(path, DataDir())) {
    eng::LogWarning("キャッシュとデータの外のファイルは読みません: " + path);
    return nullptr;
  }
  // A hit returns the shared sprite with the pivot of its first load; the x and y of this call are
  // then unused.
  const std::string name = NameOf(path);
  if (auto it = _dictLoadSprites.find(name); it != _dictLoadSprites.end()) return it->second;
  auto bytes = eng::ReadFileBytes(path);
  if (bytes.empty()) return nullptr;
  auto& assets = eng::Assets::Current();
  eng::Image image;
  if (!assets.decoder() || !assets.decoder()->Decode(bytes, image)) {
    eng::LogWarning("画像ではありません: " + path);
    return nullptr;
  }
  auto sprite = std::make_shared<eng::Sprite>();
  sprite->name = name;
  // The sprite covers the whole picture: 640 by 480 pixels give the rectangle 0, 0, 640, 480.
  sprite->rect = {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
  sprite->pivot = {x, y};
  sprite->ppu = 100;
  // Made from the file, not the pixels just read, so that a share can pass the picture on as it is.
  auto texture = std::make_shared<eng::Texture>(assets.gpu(), assets.decoder(), fs::path(path),
                                                image.width, image.height);
  sprite->texture = texture;
  // Both maps get the same key, since the unload with omits walks the textures and looks up each
  // sprite by that name.
  _dictLoadSprites[name] = sprite;
  _dictLoadTexture2D[name] = texture;
  return sprite;
}

// Tells where a picture would come from without loading local files. The result is either a
// resource path without extension or a full file path, and when nothing is found it is still the
// resource path, so a non-empty result does not prove that the picture exists.
std::string FileManager::GetSpritePath(const std::string& path) const {
  std::string resource = ResourcePath(path);
  if (eng::Assets::Current().FindSprite(resource)) return resource;
  const std::string file = fs::path(path).filename().string();
  if (!fs::path(file).has_extension()) {
    for (const char* ext : {".jpg", ".png"})
      if (const fs::path p = CacheDir() / (file + ext); IsFile(p)) return p.string();
  }
  if (const fs::path p = DataDir() / file; IsFile(p)) return p.string();
  if (const fs::path p = CacheDir() / file; IsFile(p)) return p.string();
  return resource;
}

// Resource clips are cached under the full name given; bundle clips are asked for again on each
// call. Null tells the caller to look elsewhere, as AudioManager does with its own search of the
// cache directory.
std::shared_ptr<eng::AudioClip> FileManager::GetAudioClip(const std::string& filename) {
  if (auto it = clips_.find(filename); it != clips_.end()) return it->second;
  auto* audio = eng::Engine::Current().platform().audio;
  if (const fs::path file = eng::Assets::Current().Locate(filename, {".ogg", ".wav"});
      audio && !filename.empty() && !file.empty()) {
    // A file that fails to load is not cached, and the search moves on to the bundles.
    if (auto clip = audio->Load(file)) return clips_[filename] = clip;
  }
  const std::string name = NameOf(filename);
  // The sound table is asked first and the "All" table second; without a key in either, no bundle
  // is tried.
  std::string key = BundleKey(_soundsInfos, name);
  if (key.empty()) key = BundleKey(_allInfos, name);
  if (key.empty()) return nullptr;
  return AssetBundleManager::GetAudioClip(name, key);
}

// Unlike sprites and sounds, texts and bytes have no section of their own, so their bundle key
// comes from the "All" table only.
template <>
std::optional<std::string> FileManager::GetAsset<std::string>(const std::string& filename) {
  if (auto text = eng::Assets::Current().LoadText(filename)) return text;
  const std::string name = NameOf(filename), key = BundleKey(_allInfos, name);
  eng::LogError("assetBundleから" + name + " AB=" + key);
  return AssetBundleManager::GetAsset<std::string>(name, key);
}

template <>
std::optional<std::vector<uint8_t>> FileManager::GetAsset<std::vector<uint8_t>>(
    const std::string& filename) {
  if (auto bytes = eng::Assets::Current().LoadBytes(filename)) return bytes;
  const std::string name = NameOf(filename), key = BundleKey(_allInfos, name);
  eng::LogError("assetBundleから" + name + " AB=" + key);
  return AssetBundleManager::GetAsset<std::vector<uint8_t>>(name, key);
}

// A missing text and an empty one both give "", so callers that must tell them apart need
// GetAsset, which returns an optional.
template <>
std::string FileManager::load<std::string>(const std::string& _path) {
  return eng::Assets::Current().LoadText(_path).value_or("");
}
template <>
eng::SpritePtr FileManager::load<eng::SpritePtr>(const std::string& _path) {
  return eng::Assets::Current().FindSprite(_path);
}
template <>
eng::AtlasPtr FileManager::load<eng::AtlasPtr>(const std::string& _path) {
  return eng::Assets::Current().LoadAtlas(_path);
}
template <>
std::shared_ptr<const eng::SpriteSet> FileManager::load<std::shared_ptr<const eng::SpriteSet>>(
    const std::string& _path) {
  return eng::Assets::Current().LoadSpriteSet(_path);
}

// Chooses between the built-in table and the downloaded copy by write time, and returns "" when
// the name is refused or nothing can be read.
std::string FileManager::GetLatestPravikJsonFile(const std::string& jsonName) {
  const std::string resource = "infos/pravik/" + jsonName;
  if (!IsSafeRelativePath(jsonName)) return "";
  const std::string copy = "AppJSON/" + jsonName + ".json";
  // Without a built-in file the copy is used whenever it exists. With both, the newer one wins and
  // equal times favour the copy.
  const auto builtIn = text_resource::Locate(resource);
  std::error_code ec;
  bool useCopy = IsFile(CacheDir() / copy);
  // A built-in table that is no plain file counts as older than any copy.
  if (useCopy && builtIn)
    useCopy = fs::last_write_time(CacheDir() / copy, ec) >= fs::last_write_time(*builtIn, ec);
  if (useCopy) {
    eng::LogInfo("キャッシュディレクトリの" + copy + "を読みます");
    return ReadAll(CacheDir() / copy).value_or("");
  }
  eng::LogInfo("組み込みの" + resource + "を読みます");
  return text_resource::Load(resource).value_or("");
}

bool FileManager::ExistsSpriteAtlasResources(const std::string& /*spriteAtlasName*/) const {
  // Every atlas counts as present; the load itself finds out.
  return true;
}

// Returns 0 when the atlas can be had already, from the resources or a bundle that opens;
// otherwise the number of the cache file that lists its bundle. This really loads the atlas to
// find out, so it is no cheap test.
int FileManager::GetNotExistsCacheFileIDOfSpriteAtlas(const std::string& spriteAtlasName) {
  if (eng::Assets::Current().LoadAtlas(spriteAtlasName)) {
    eng::LogInfo("Resourcesにある" + spriteAtlasName);
    return 0;
  }
  const std::string name = NameOf(spriteAtlasName), key = BundleKey(_spriteAtlasInfos, name);
  eng::LogInfo("Resourcesにはない" + spriteAtlasName + " ABN:" + key);
  if (AssetBundleManager::GetSpriteAtlas(name, key)) {
    eng::LogInfo("assetbundleにはある");
    return 0;
  }
  eng::LogInfo("assetbundleにもない");
  return GetCacheFileID(key);
}

// Expects the file name as listed in the cache-file table, such as a bundle key, not an asset
// name.
int FileManager::GetCacheFileID(const std::string& filename) const {
  return static_cast<int>(_assetBundleInfos[filename]["CacheFileID"].ToInt());
}

// Lets go of this map's references only; the next GetSpriteAtlas searches the resources and
// bundles again.
void FileManager::UnloadSpriteAtlas() {
  _dictLoadSpriteAtlas.clear();
}

// Sprites are shared with whoever asked for them, so dropping the map entries alone would leave
// the textures alive. Resetting the texture inside each sprite releases it there too, and sprites
// still in use lose their picture.
void FileManager::UnloadAllJpgPngSprite() {
  eng::LogInfo("UnloadAllJpgPngSprite");
  for (auto& [name, sprite] : _dictLoadSprites) {
    sprite->texture.reset();
    eng::LogInfo("unload:" + name);
  }
  _dictLoadSprites.clear();
  _dictLoadTexture2D.clear();
}

// Keeps pictures whose bare name is a key of omits, and those with "bg_" anywhere in the name, so
// "event_bg_02" stays. The mapped values of omits are not looked at.
void FileManager::UnloadAllJpgPngSprite(const std::map<std::string, std::string>& omits) {
  std::vector<std::string> gone;
  for (auto& [name, texture] : _dictLoadTexture2D) {
    if (omits.count(name) || name.find("bg_") != std::string::npos)
      eng::LogInfo("Not Unload:" + name);
    else
      gone.push_back(name);
  }
  // Names were collected first because erasing an entry while the range loop stands on it would
  // invalidate its iterator.
  for (const std::string& name : gone) {
    if (auto it = _dictLoadSprites.find(name); it != _dictLoadSprites.end()) {
      it->second->texture.reset();
      _dictLoadSprites.erase(it);
    }
    _dictLoadTexture2D.erase(name);
    eng::LogInfo("unload:" + name);
  }
  eng::LogInfo("UnloadAllJpgPngSprite : omits:" + std::to_string(omits.size()) +
               " 残:" + std::to_string(_dictLoadTexture2D.size()));
}

// Accepts a path or a plain name, since only the stem counts: "img/card.png" unloads "card". An
// empty or unknown name does nothing.
void FileManager::UnloadJpgPngSprite(const std::string& filename) {
  if (filename.empty()) return;
  const std::string name = NameOf(filename);
  auto it = _dictLoadSprites.find(name);
  if (it == _dictLoadSprites.end()) return;
  it->second->texture.reset();
  _dictLoadSprites.erase(it);
  _dictLoadTexture2D.erase(name);
  eng::LogError("UnloadJpgPngSprite:指定して削除:" + filename);
}
