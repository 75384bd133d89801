/*
 * Holds the six save files as tables in memory and moves them between memory, disk and a zip
 * archive. Awake creates the writer and the databases, so it has to run before values are read or
 * set. Setters turn a value into text and change the table only; a save then hands the encoded
 * table to the shared writer, which may finish later, so code that works on the files waits for it
 * first. Zip, Unzip and BackUpAll deal with files alone and leave the tables as they are.
 */
#include "storage/save/save_manager.h"

#include <zip.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/singleton.h"
#include "storage/save/save_writer.h"

namespace fs = std::filesystem;

namespace {
// The order must follow the enum's values: Awake fills savedatabases_ in this order and Base
// indexes it by value.
constexpr auto kFiles = std::to_array<SaveKey::SaveFileName>(
    {SaveKey::SaveFileName::common, SaveKey::SaveFileName::player, SaveKey::SaveFileName::story,
     SaveKey::SaveFileName::collection, SaveKey::SaveFileName::quest,
     SaveKey::SaveFileName::_dammy});
// Upper bound of 8 MiB for one file taken out of an archive.
constexpr zip_uint64_t kMaxEntryBytes = 8u << 20;
// Counter kept in each file, raised by SaveAll (on request) and SaveAllSync, and logged by Reload.
constexpr std::string_view kKeyCreate = "keyCreate";

// An empty key is a programming error; it is reported and the operation does nothing, rather
// than bringing the game down.
bool KeyCheck(std::string_view key) {
  if (!key.empty()) return true;
  eng::Complain("invalid key!!");
  return false;
}

// The list [1,2] is stored as {"target":[1,2]}; both GetList forms look for that member.
std::string ListJson(const eng::JsonValue& list) {
  eng::JsonValue wrapper = eng::JsonValue::Object();
  wrapper.Set("target", list);
  return wrapper.Dump();
}
}  // namespace

SaveManager& SaveManager::Instance() {
  return eng::Singleton<SaveManager>::Instance(true);
}

std::string SaveManager::GetSecureDataPath() {
  return eng::Engine::Current().platform().folders.files.string();
}

void SaveManager::Awake() {
  const auto& id = eng::Engine::Current().platform().identity;
  jsonPath_ = GetSecureDataPath() + "/";
  jsonFileNamePattern_ = id.company + "." + id.product + ".{0}.json";
  zipFileName_ = "Archive" + id.company + "." + id.product + ".zip";
  std::error_code ec;
  fs::create_directories(GetSecureDataPath(), ec);
  writer_ = std::make_shared<SaveWriter>();
  // Done before any database exists, so no write is pending whose temporary file could be taken
  // away.
  SaveDataBase::RemoveLeftoverTemporaries(GetSecureDataPath());
  savedatabases_.reserve(kFiles.size());
  for (File f : kFiles) {
    std::string name = FileNameOf(f);
    // Has to come before the database is built, because its constructor reads the file at once.
    MigrateFromPersistentData(name);
    savedatabases_.emplace_back(jsonPath_, name);
  }
}

std::string SaveManager::FileNameOf(File file) const {
  std::string name = jsonFileNamePattern_;
  // The pattern "a.b.{0}.json" with quest gives "a.b.quest.json".
  name.replace(name.find("{0}"), 3, eng::EnumName(file));
  return name;
}

void SaveManager::MigrateFromPersistentData(const std::string& name) const {
  const fs::path persistent = eng::Engine::Current().platform().folders.persistent;
  if (persistent.empty()) return;
  std::error_code ec;
  const fs::path old = persistent / name, now = fs::path(jsonPath_) / name;
  // When both folders are the same, the two paths name one file, and the removal below would
  // delete the only copy.
  if (!fs::exists(old, ec) || fs::equivalent(old, now, ec)) return;
  fs::remove(now, ec);
  fs::rename(old, now, ec);
  if (!ec) eng::LogInfo("SaveJSON移動完了" + name);
}

// An enum value beyond the list throws from at(), as does any call before Awake.
SaveDataBase& SaveManager::Base(File file) {
  return savedatabases_.at(static_cast<size_t>(file));
}
const SaveDataBase& SaveManager::Base(File file) const {
  return savedatabases_.at(static_cast<size_t>(file));
}

// Null stands for a missing or an empty key. The getters read through the pointer at once and do
// not keep it.
const std::string* SaveManager::Find(File file, std::string_view key) const {
  if (!KeyCheck(key)) return nullptr;
  return Base(file).table().Find(key);
}

SaveManager& SaveManager::SetString(File file, std::string_view key, std::string value) {
  if (KeyCheck(key)) {
    Base(file).table().Set(key, std::move(value));
    // Remembers only the last file set, for Save() without an argument: after setting player and
    // then story, it writes story alone. The other setters end here too.
    _saveFile = file;
  }
  return *this;
}
SaveManager& SaveManager::SetInt(File file, std::string_view key, int value) {
  return SetString(file, key, save_text::FromInt(value));
}
SaveManager& SaveManager::SetBool(File file, std::string_view key, bool value) {
  return SetString(file, key, save_text::FromBool(value));
}
SaveManager& SaveManager::SetFloat(File file, std::string_view key, float value) {
  return SetString(file, key, save_text::FromFloat(value));
}
SaveManager& SaveManager::SetList(File file, std::string_view key,
                                  const std::vector<std::string>& list) {
  eng::JsonValue arr = eng::JsonValue::Array();
  for (auto& s : list) arr.Push(s);
  return SetString(file, key, ListJson(arr));
}
SaveManager& SaveManager::SetList(File file, std::string_view key, const std::vector<int>& list) {
  eng::JsonValue arr = eng::JsonValue::Array();
  for (int v : list) arr.Push(v);
  return SetString(file, key, ListJson(arr));
}

std::string SaveManager::GetString(File file, std::string_view key, std::string_view def) const {
  const std::string* v = Find(file, key);
  return v ? *v : std::string(def);
}
int SaveManager::GetInt(File file, std::string_view key, int def) const {
  const std::string* v = Find(file, key);
  // The default is for a missing key only; a stored text goes to the conversion whatever it holds.
  return v ? save_text::ToInt(*v) : def;
}
float SaveManager::GetFloat(File file, std::string_view key, float def) const {
  const std::string* v = Find(file, key);
  return v ? save_text::ToFloat(*v) : def;
}
bool SaveManager::GetBool(File file, std::string_view key, bool def) const {
  const std::string* v = Find(file, key);
  if (!v) return def;
  // Unlike the number getters, a stored text that is not a boolean also gives the default.
  return save_text::ToBool(*v).value_or(def);
}
std::vector<std::string> SaveManager::GetList(File file, std::string_view key,
                                              std::vector<std::string> def) const {
  const std::string* v = Find(file, key);
  if (!v) return def;
  std::vector<std::string> out;
  // A stored text that is not JSON gives an empty list, not the default.
  if (auto json = eng::JsonValue::Parse(*v))
    for (auto& e : (*json)["target"].Elements()) out.push_back(e.ToString());
  return out;
}
std::vector<int> SaveManager::GetList(File file, std::string_view key, std::vector<int> def) const {
  const std::string* v = Find(file, key);
  if (!v) return def;
  std::vector<int> out;
  if (auto json = eng::JsonValue::Parse(*v))
    for (auto& e : (*json)["target"].Elements()) out.push_back(static_cast<int>(e.ToInt()));
  return out;
}

void SaveManager::Remove(File file, std::string_view key) {
  // Does not change _saveFile, so name the file when saving a removal.
  if (KeyCheck(key)) Base(file).table().Remove(key);
}
bool SaveManager::ContainsKey(File file, std::string_view key) const {
  return Base(file).table().Contains(key);
}
std::vector<std::string> SaveManager::Keys(File file) const {
  return Base(file).table().Keys();
}

void SaveManager::Save() {
  Save(_saveFile);
}

bool SaveManager::Save(File file) {
  // Writes are refused while this is set; the values stay in the table for a later save.
  if (_isServerBackUping) {
    eng::LogInfo("Save isServerBackUping");
    return false;
  }
  const bool ok = Base(file).Save(*writer_);
  // Also collects failures of earlier background writes, so an error logged here may belong to
  // another save.
  ReportFailedWrites();
  return ok;
}

bool SaveManager::SaveAll(bool keyCreate) {
  for (File f : kFiles) {
    // A file without the counter starts from 0 and gets 1. SetInt also moves _saveFile, which ends
    // at the last file of the loop.
    if (keyCreate) SetInt(f, kKeyCreate, GetInt(f, kKeyCreate, 0) + 1);
    Save(f);
  }
  return true;
}

bool SaveManager::SaveAllSync() {
  _isSaveAllAsyncMode = true;
  _saveAllSyncFinishCount = 0;
  for (File f : kFiles) {
    SetInt(f, kKeyCreate, GetInt(f, kKeyCreate, 0) + 1);
    // Calls the database directly, so the server backup flag checked in Save(File) does not hold
    // it back. The count is of writes the writer accepted.
    if (Base(f).Save(*writer_)) ++_saveAllSyncFinishCount;
  }
  if (_saveAllSyncFinishCount != static_cast<int>(kFiles.size())) eng::LogWarning("SaveAll中");
  // Waits for the writer and then flushes, so the files are on their way to the disk before this
  // returns.
  SyncAll();
  eng::LogInfo("SaveAllSync数" + std::to_string(_saveAllSyncFinishCount));
  _isSaveAllAsyncMode = false;
  return true;
}

void SaveManager::Clear(File file) {
  // Empties the table only; the file keeps its content until the next save.
  auto& table = Instance().Base(file).table();
  eng::LogInfo("Clearする" + std::string(eng::EnumName(file)) + " キーの数：" +
               std::to_string(table.size()));
  table.Clear();
}

bool SaveManager::ClearAll() {
  for (File f : kFiles) {
    Clear(f);
    eng::LogInfo("Clearした" + std::string(eng::EnumName(f)) + ":かず：" +
                 std::to_string(Base(f).table().size()));
  }
  return true;
}

bool SaveManager::Reload() {
  // A pending write would otherwise land after the read, and the table would hold the older
  // content. Values not yet saved are lost on reload.
  WaitForWrites();
  for (File f : kFiles) {
    Base(f).Load();
    eng::LogInfo("reload" + GetString(f, kKeyCreate, ""));
  }
  return true;
}

void SaveManager::SyncAll() const {
  // Without the wait, the flush could reach the old file and miss the one about to replace it.
  WaitForWrites();
  std::error_code ec;
  // A file that was never saved does not exist yet and is skipped.
  for (File f : kFiles)
    if (fs::exists(Base(f).FullPath(), ec)) Base(f).SyncToDisk();
}

void SaveManager::SetBackgroundWrites(bool on) {
  writer_->SetBackground(on);
  ReportFailedWrites();
}

void SaveManager::WaitForWrites() const {
  // The writer is null until Awake has run; then there is nothing to wait for.
  if (!writer_) return;
  writer_->Wait();
  ReportFailedWrites();
}

void SaveManager::ReportFailedWrites() const {
  for (auto& failure : writer_->TakeFailures()) eng::LogError(failure);
}

void SaveManager::OnApplicationPause(bool paused) {
  // Flushes files already written; values set but not saved stay in memory only.
  if (paused) SyncAll();
}
void SaveManager::OnApplicationQuit() {
  SyncAll();
}

std::string SaveManager::GetJsonFileNameFullPath(File file) const {
  // Lets the caller open the path and find finished content; Zip, Unzip and BackUpAll get their
  // paths here for that reason.
  WaitForWrites();
  return jsonPath_ + FileNameOf(file);
}
std::string SaveManager::GetZipFileFullPath() const {
  return jsonPath_ + zipFileName_;
}

bool SaveManager::Zip() {
  const std::string archive = GetZipFileFullPath();
  std::error_code ec;
  fs::remove(archive, ec);
  int err = 0;
  zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!z) {
    eng::LogError("zipを作れません: " + archive);
    return false;
  }
  for (File f : kFiles) {
    const std::string path = GetJsonFileNameFullPath(f);
    if (!fs::exists(path, ec)) continue;
    // The archive takes a copy of each file: save files are small, and a copy cannot change
    // under the archive before it is closed.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The extra byte keeps the request above zero, as malloc(0) may return null and an empty file
    // would look like a failure.
    void* copy = std::malloc(bytes.size() + 1);
    // NOLINTNEXTLINE(bugprone-not-null-terminated-result): the archive takes bytes, not a C string
    if (copy) std::memcpy(copy, bytes.data(), bytes.size());
    // The last argument hands the copy to the source, which frees it. Only when no source was made
    // is it still ours to free.
    zip_source_t* src = copy ? zip_source_buffer(z, copy, bytes.size(), 1) : nullptr;
    if (!src && copy) std::free(copy);
    if (!src || zip_file_add(z, FileNameOf(f).c_str(), src, ZIP_FL_OVERWRITE) < 0) {
      // A successful add passes the source to the archive; after a failed one it has to be freed
      // here, and the copy goes with it.
      if (src) zip_source_free(src);
      zip_discard(z);
      eng::LogError("zipを作れません: " + archive);
      return false;
    }
  }
  // libzip writes the archive at this point, so a full disk shows up here. After a failure the
  // handle is still open: the message must be read before the discard frees it.
  if (zip_close(z) != 0) {
    eng::LogError(std::string("zipを作れません: ") + zip_strerror(z));
    zip_discard(z);
    fs::remove(archive, ec);
    return false;
  }
  return true;
}

bool SaveManager::Unzip() {
  const std::string archive = GetZipFileFullPath();
  std::error_code ec;
  // No archive means nothing to unpack, which counts as success. After unpacking, call Reload
  // before saving, or the old tables overwrite the new files.
  if (!fs::exists(archive, ec)) return true;
  int err = 0;
  zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
  if (!z) {
    eng::LogError("zipが壊れています");
    return false;
  }
  // Read every save file first; nothing is written unless the archive is whole.
  std::vector<std::pair<File, std::string>> contents;
  bool ok = true;
  for (File f : kFiles) {
    const std::string name = FileNameOf(f);
    zip_stat_t st;
    // A missing entry is passed over here; the check after the loop demands only player and
    // _dammy.
    if (zip_stat(z, name.c_str(), 0, &st) != 0) continue;
    // The stated size is checked before a buffer of that size is allocated.
    if (!(st.valid & ZIP_STAT_SIZE) || st.size > kMaxEntryBytes) {
      ok = false;
      break;
    }
    zip_file_t* zf = zip_fopen(z, name.c_str(), 0);
    if (!zf) {
      ok = false;
      break;
    }
    std::string data(st.size, '\0');
    zip_int64_t n = zip_fread(zf, data.data(), st.size);
    zip_fclose(zf);
    // Catches both a short read and the -1 of a failed one.
    if (n != static_cast<zip_int64_t>(st.size)) {
      ok = false;
      break;
    }
    contents.emplace_back(f, std::move(data));
  }
  zip_close(z);
  auto has = [&](File f) {
    return std::any_of(contents.begin(), contents.end(), [f](auto& c) { return c.first == f; });
  };
  if (!ok || !has(File::player) || !has(File::_dammy)) {
    eng::LogError("zipにセーブデータが揃っていません");
    return false;
  }
  for (auto& [f, data] : contents) {
    const fs::path target = GetJsonFileNameFullPath(f);
    fs::path temp = target;
    temp += ".unzip";
    // The unnamed stream closes at the end of this statement, so the content is handed over before
    // the rename puts it in place.
    std::ofstream(temp, std::ios::binary | std::ios::trunc) << data;
    fs::rename(temp, target, ec);
    // The archive is still there after this return, so unpacking can be tried again.
    if (ec) return false;
  }
  eng::LogInfo("あるUnzipおわり");
  fs::remove(archive, ec);
  return true;
}

bool SaveManager::BackUpAll(bool isDelete) {
  std::error_code ec;
  for (File f : kFiles) {
    const fs::path file = GetJsonFileNameFullPath(f);
    if (!fs::exists(file, ec)) continue;
    fs::path backup = file;
    backup += ".inheritance.bk";
    fs::remove(backup, ec);
    // The rename itself takes the original away; isDelete only decides whether that is logged. The
    // tables stay in memory, so a later save creates the file anew.
    fs::rename(file, backup, ec);
    if (isDelete && !fs::exists(file, ec)) eng::LogInfo("元データ削除" + file.string());
  }
  return true;
}
