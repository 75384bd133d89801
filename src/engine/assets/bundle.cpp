/*
 * Opens a zip archive held in memory and hands out its entries as bytes, text or sprites. Files,
 * buffers and worker threads lead to Open, which lists the entry names once; Find matches a name
 * against that list and Read unpacks the entry. Sprites own their textures and so outlive the
 * archive, while weak pointers in made_ let Unload reach those still in use. A request is polled
 * until done, then bundle() collects the result.
 */
#include "engine/assets/bundle.h"

#include <zip.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace eng {
namespace {

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

std::string StripExtension(const std::string& entry) {
  // The two-part suffixes go first: "UI/a.sprite.json" becomes "UI/a", where cutting at the last
  // dot would leave "UI/a.sprite".
  for (std::string_view side : {".sprite.json", ".atlas.json"})
    if (EndsWith(entry, side)) return entry.substr(0, entry.size() - side.size());
  auto slash = entry.rfind('/');
  auto dot = entry.rfind('.');
  // A dot in a folder name is no extension: "v1.2/icon" has its last dot before the last slash and
  // comes back whole.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return entry;
  return entry.substr(0, dot);
}

}  // namespace

AssetBundle::~AssetBundle() {
  Unload(false);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
  auto bytes = ReadFileBytes(file);
  if (bytes.empty()) {
    LogError("asset bundle not found: " + file.string());
    return nullptr;
  }
  return LoadFromMemory(std::move(bytes), file.filename().string());
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<uint8_t> bytes,
                                                         std::string name) {
  std::string why;
  auto b = Open(std::move(bytes), std::move(name), &why);
  if (!b) LogError(why);
  return b;
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::vector<uint8_t> bytes, std::string name,
                                               std::string* errorOut) {
  std::shared_ptr<AssetBundle> b(new AssetBundle());
  b->name_ = std::move(name);
  b->memory_ = std::move(bytes);
  zip_error_t error;
  zip_error_init(&error);
  // The 0 leaves the buffer with its owner, so libzip reads straight from memory_. That vector
  // must not be resized or freed while the archive is open.
  zip_source_t* src = zip_source_buffer_create(b->memory_.data(), b->memory_.size(), 0, &error);
  zip_t* z = src ? zip_open_from_source(src, ZIP_RDONLY, &error) : nullptr;
  if (!z) {
    // The message is built before zip_error_fini releases the error. The source is freed by hand
    // only on failure, because a successful zip_open_from_source takes it over.
    if (errorOut)
      *errorOut = "not an asset bundle: " + b->name_ + " (" + zip_error_strerror(&error) + ")";
    if (src) zip_source_free(src);
    zip_error_fini(&error);
    return nullptr;
  }
  zip_error_fini(&error);
  b->archive_ = z;
  zip_int64_t count = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < count; ++i)
    if (const char* n = zip_get_name(z, static_cast<zip_uint64_t>(i), 0)) b->entries_.push_back(n);
  return b;
}

// The archive closes before its bytes go, since libzip still points into them. A second call, as
// from the destructor after an explicit Unload, finds archive_ null and made_ empty.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (archive_) zip_discard(static_cast<zip_t*>(archive_));
  archive_ = nullptr;
  memory_.clear();
  memory_.shrink_to_fit();
  if (unloadAllLoadedObjects)
    for (auto& weak : made_)
      if (auto s = weak.lock()) s->texture.reset();
  made_.clear();
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> out;
  for (auto& e : entries_) {
    if (EndsWith(e, "/") || EndsWith(e, ".sprite.json")) continue;
    auto n = StripExtension(e);
    // A picture and its table share a stem, so "A.png" and "A.atlas.json" give the single name
    // "A".
    if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
  }
  return out;
}

std::string AssetBundle::Find(std::string_view name,
                              std::initializer_list<std::string_view> exts) const {
  // The order of the extensions decides, not that of the archive: {".png", ".jpg"} picks "a.png"
  // even when "a.jpg" is stored first. No match gives an empty string, which Read answers with
  // nullopt.
  for (std::string_view ext : exts) {
    std::string want = std::string(name) + std::string(ext);
    for (auto& e : entries_)
      if (e == want) return e;
  }
  return {};
}

bool AssetBundle::Contains(std::string_view name) const {
  if (!archive_) return false;
  for (auto& e : entries_)
    if (e == name || StripExtension(e) == name) return true;
  return false;
}

std::optional<std::vector<uint8_t>> AssetBundle::Read(const std::string& entry) const {
  if (!archive_ || entry.empty()) return std::nullopt;
  auto* z = static_cast<zip_t*>(archive_);
  zip_stat_t st;
  if (zip_stat(z, entry.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return std::nullopt;
  zip_file_t* f = zip_fopen(z, entry.c_str(), 0);
  if (!f) return std::nullopt;
  std::vector<uint8_t> out(st.size);
  // An entry of zero bytes gives an empty vector, distinct from nullopt. A short or failed read
  // does not match the size and is dropped whole.
  zip_int64_t got = out.empty() ? 0 : zip_fread(f, out.data(), out.size());
  zip_fclose(f);
  if (got != static_cast<zip_int64_t>(out.size())) return std::nullopt;
  return out;
}

std::optional<std::vector<uint8_t>> AssetBundle::LoadBytes(std::string_view name) const {
  std::string entry = Find(name, {"", ".png", ".jpg", ".json", ".txt", ".ogg", ".wav", ".xml"});
  return Read(entry);
}

std::optional<std::string> AssetBundle::LoadText(std::string_view name) const {
  auto bytes = LoadBytes(name);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

SpritePtr AssetBundle::LoadSprite(std::string_view name, Assets& assets) const {
  auto bytes = Read(Find(name, {".png", ".jpg", ""}));
  if (!bytes) return nullptr;
  Image image;
  if (!assets.decoder() || !assets.decoder()->Decode(*bytes, image)) {
    LogError(name_ + ": not a picture: " + std::string(name));
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::filesystem::path(std::string(name)).filename().string();
  // The whole picture is the default rectangle, set before the side table is read so that a table
  // without rect or size still passes the size check in ReadEntry.
  sprite->rect = {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
  if (auto side = Read(Find(name, {".sprite.json"}))) {
    std::string why;
    if (!ReadSpriteTable(std::string(side->begin(), side->end()), *sprite, &why))
      LogError(name_ + ": " + std::string(name) + ".sprite.json: " + why);
  }
  sprite->texture = std::make_shared<Texture>(assets.gpu(), std::move(image));
  made_.push_back(sprite);
  return sprite;
}

BundleRequest::BundleRequest(const std::filesystem::path& file)
    : future_(std::async(std::launch::async, [this, file]() -> std::shared_ptr<AssetBundle> {
        auto bytes = ReadFileBytes(file);
        if (bytes.empty()) {
          error_ = "asset bundle not found: " + file.string();
          return nullptr;
        }
        return AssetBundle::Open(std::move(bytes), file.filename().string(), &error_);
      })) {}

bool BundleRequest::isDone() const {
  // taken_ is tested first because get() leaves the future without a state, and waiting on such a
  // future is undefined.
  return taken_ || future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<AssetBundle> BundleRequest::bundle() {
  // get() works only once, so the outcome is kept in result_. A call before the worker is done
  // returns null without waiting.
  if (!taken_ && isDone()) {
    result_ = future_.get();
    taken_ = true;
    // The worker only records what went wrong; the log is written here, on the main thread.
    if (!result_) LogError(error_);
  }
  return result_;
}

std::shared_ptr<BundleRequest> LoadBundleAsync(const std::filesystem::path& file) {
  return std::make_shared<BundleRequest>(file);
}

}  // namespace eng
