/*
 * Maps numbered entries of a JSON table to files in the cache directory, and fetches, checks and
 * deletes those files. A download polls its transfer once per frame, stores the body under the
 * last part of the address, unpacks it if it is an archive, then sets the status and runs the
 * callback. Both download routines write the same progress and status, so with two running a poll
 * sees whichever wrote last. The two export functions work the other way and build the table from
 * a folder tree, using the keys that the lookups read.
 */
#include "storage/cache/cache_file_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/singleton.h"
#include "storage/assets/text_resource.h"
#include "storage/cache/safe_unzip.h"

namespace fs = std::filesystem;
using CacheFile::StatusCode;

namespace {
struct ServerPlace {
  std::string domain, remotePath;
};
ServerPlace& Place() {
  return eng::Engine::Current().Global<ServerPlace>();
}

// The last path part of an address, without query or fragment; empty when it is no plain name.
std::string LastComponent(const std::string& url) {
  std::string path = url.substr(0, url.find_first_of("?#"));
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is the
  // name. "/dl/pack1.zip?v=3" gives "pack1.zip".
  std::string name = path.substr(path.find_last_of('/') + 1);
  return IsSafeRelativePath(name) && name.find('/') == std::string::npos ? name : std::string();
}

// Moves every plain file of `folder` up into `into`, replacing files of the same names.
void MoveUp(const fs::path& folder, const fs::path& into) {
  std::error_code ec;
  // A folder that cannot be opened gives an empty loop, so a missing folder moves nothing.
  for (auto& e : fs::directory_iterator(folder, ec)) {
    if (!e.is_regular_file(ec)) continue;
    const fs::path target = into / e.path().filename();
    fs::remove(target, ec);
    fs::rename(e.path(), target, ec);
  }
  // Subfolders were skipped above, so they go away here together with their contents.
  fs::remove_all(folder, ec);
}
}  // namespace

CacheFileManager& CacheFileManager::Instance() {
  return eng::Singleton<CacheFileManager>::Instance(true);
}

void CacheFileManager::Awake() {
  // If the text is missing or does not parse, the list keeps the value it had.
  if (auto text = text_resource::Load("infos/CacheFiles")) {
    std::string error;
    if (auto json = eng::JsonValue::Parse(*text, &error))
      _cacheFileList = std::move(*json);
    else
      eng::Complain("infos/CacheFiles: " + error);
  }
}

std::string CacheFileManager::GetCacheFilePath() {
  return eng::Engine::Current().platform().folders.cache.string();
}
const std::string& CacheFileManager::DownloadDomain() {
  return Place().domain;
}
const std::string& CacheFileManager::RemotePath() {
  return Place().remotePath;
}
void CacheFileManager::SetServer(std::string url, std::string dirPath) {
  Place() = {std::move(url), std::move(dirPath)};
}

// The loops below run from 1 to this number, so the table's keys must have no gaps: with keys 1, 2
// and 4 the count is 3, and entry 4 would not be visited.
int CacheFileManager::Count() const {
  return static_cast<int>(_cacheFileList.Count());
}

const eng::JsonValue& CacheFileManager::Entry(int cacheFileNO) const {
  return _cacheFileList[std::to_string(cacheFileNO)];
}

// Names that fail the path check are left out, so they are neither looked for, counted nor
// deleted.
std::vector<std::string> CacheFileManager::Files(int cacheFileNO) const {
  const auto& e = Entry(cacheFileNO);
  // A non-empty "files" list wins over the platform's own. The exporter below writes only the
  // lists with a platform suffix.
  const auto& list = e["files"].Count() > 0 ? e["files"] : e["files_Android"];
  std::vector<std::string> out;
  for (auto& f : list.Elements())
    if (IsSafeRelativePath(f.ToString())) out.push_back(f.ToString());
  return out;
}

// Presence is all that counts; size and content are not read. An entry that lists no usable names
// passes as present.
bool CacheFileManager::Exists(int cacheFileNO) const {
  std::error_code ec;
  for (auto& name : Files(cacheFileNO))
    if (!fs::exists(fs::path(GetCacheFilePath()) / name, ec)) {
      eng::LogInfo("ファイルがありません" + name);
      return false;
    }
  return true;
}

bool CacheFileManager::ExistsAllFile() const {
  for (int n = 1; n <= Count(); ++n)
    if (!Exists(n)) return false;
  return true;
}

// The exporter writes this as archive bytes divided by 1,000,000, so an archive of 12,500,000
// bytes reads 12.5. It is the size of the download, not of the unpacked files.
float CacheFileManager::GetFileSize(int cacheFileNO) const {
  return Entry(cacheFileNO)["fileSize_Android"].ToFloat();
}

// Takes an array of cache file numbers; a number given twice is added twice.
float CacheFileManager::GetCacheFileSize(const eng::JsonValue& cacheFileList) const {
  float sum = 0;
  for (auto& n : cacheFileList.Elements()) sum += GetFileSize(static_cast<int>(n.ToInt()));
  return sum;
}

// An entry with just one file missing adds its full size, because a download fetches the whole
// archive again.
float CacheFileManager::GetNotExistAllFileSize() const {
  float sum = 0;
  for (int n = 1; n <= Count(); ++n)
    if (!Exists(n)) sum += GetFileSize(n);
  return sum;
}

// Counts single files, not table entries, so a name listed by two entries counts twice.
int CacheFileManager::GetAllCacheFileCount() const {
  int count = 0;
  std::error_code ec;
  for (int n = 1; n <= Count(); ++n)
    for (auto& name : Files(n))
      if (fs::exists(fs::path(GetCacheFilePath()) / name, ec)) ++count;
  return count;
}

// Returns true whether or not the files were there, since errors land in ec and are not read.
bool CacheFileManager::Delete(int cacheFileNO) const {
  std::error_code ec;
  for (auto& name : Files(cacheFileNO)) fs::remove(fs::path(GetCacheFilePath()) / name, ec);
  return true;
}

bool CacheFileManager::AllDelete() const {
  for (int n = 1; n <= Count(); ++n) Delete(n);
  return true;
}

void CacheFileManager::StartAllClear() {
  eng::StartRoutine(this, AllClear());
}

// The deletion runs in one go before the wait and is not spread over frames.
eng::Routine CacheFileManager::AllClear() {
  AllDelete();
  co_await eng::NextFrame();
}

// Unlike AllDelete, this ignores the table: it removes each plain file directly in the cache
// directory, including those from DownloadDirectUrl, and leaves subfolders alone.
void CacheFileManager::AllFileDelete() const {
  std::error_code ec;
  for (auto& e : fs::directory_iterator(GetCacheFilePath(), ec))
    if (e.is_regular_file(ec)) {
      eng::LogError(e.path().filename().string());
      fs::remove(e.path(), ec);
    }
}

void CacheFileManager::Download(int cacheFileNO, std::function<void()> action) {
  const auto& e = Entry(cacheFileNO);
  // A "dlPath" shared by the platforms wins over the Android one. The text is copied out of the
  // table because the routine goes on after this call returns.
  std::string path = e.Has("dlPath") ? e["dlPath"].ToString() : e["dlPath_Android"].ToString();
  eng::StartRoutine(this, CacheDownload(std::move(path), std::move(action)));
}

void CacheFileManager::DownloadDirectUrl(const std::string& url, bool moveUpFile,
                                         std::function<void()> action,
                                         std::function<void()> actionError) {
  eng::StartRoutine(this, UrlDownload(url, moveUpFile, std::move(action), std::move(actionError)));
}

// Takes a body that has already been fetched and overwrites an older file of the same name. Empty
// means that the address gave no usable name or that writing failed.
std::optional<fs::path> CacheFileManager::Store(const std::string& url, const std::string& body) {
  const std::string name = LastComponent(url);
  if (name.empty()) return std::nullopt;
  const fs::path file = fs::path(GetCacheFilePath()) / name;
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(body.data(), static_cast<std::streamsize>(body.size()));
  if (!out) return std::nullopt;
  return file;
}

// The parameters are taken by value because the coroutine outlives its caller's arguments;
// references could dangle after the first wait.
eng::Routine CacheFileManager::CacheDownload(std::string path, std::function<void()> action) {
  _progress = 0;
  // Set before the request goes out, so a polling scene does not take the last download's result
  // for this one.
  _status = StatusCode::CONNECTING;
  const std::string url = DownloadDomain() + path;
  auto transfer = eng::Engine::Current().platform().http->Send({.url = url, .timeoutSeconds = 600});
  while (!transfer->Done()) {
    // Rounds down, so 0.999 shows as 99. Nothing updates the value after the loop, and it may stay
    // below 100; the end of a download is told by the status.
    _progress = static_cast<int>(std::floor(transfer->Progress() * 100));
    co_await eng::NextFrame();
  }
  const auto& response = transfer->Response();
  std::optional<fs::path> archive;
  if (response.ok()) archive = Store(url, response.body);
  // A failed request and a failed write both end here. The action is not called, so the caller
  // learns of it from the status alone.
  if (!archive) {
    eng::LogWarning("ダウンロード失敗 " + url + " " + response.error);
    _status = StatusCode::ERROR;
    co_return;
  }
  eng::LogInfo("ダウンロード完了");
  // Unpack beside the cache into a folder of its own, and move the files up only once every entry
  // has been read, so a bad archive leaves nothing that counts as present.
  const fs::path cache = GetCacheFilePath();
  // For "pack1.zip" this is ".unpack-pack1". Being inside the cache directory keeps it on the same
  // file system, which the renames in MoveUp need.
  const fs::path staging = cache / (".unpack-" + archive->stem().string());
  std::error_code ec;
  // Files left by an interrupted run would otherwise be moved up with the new ones.
  fs::remove_all(staging, ec);
  std::string error;
  auto written = SafeUnzip(*archive, staging, error);
  // The archive goes whether or not unpacking worked, so it does not stay among the cached files.
  fs::remove(*archive, ec);
  // Failure is read from the text and not from the returned list, which is also empty for an
  // archive without files.
  if (!error.empty()) {
    eng::LogWarning("展開失敗 " + url + ": " + error);
    fs::remove_all(staging, ec);
    _status = StatusCode::ERROR;
    co_return;
  }
  // An archive may wrap its files in a folder of its own name: "pack1.zip" holding "pack1/a.mp3"
  // is moved up from that inner folder, and any other layout from the staging folder itself.
  const fs::path top = staging / archive->stem();
  MoveUp(fs::is_directory(top, ec) ? top : staging, cache);
  fs::remove_all(staging, ec);
  // The status is set before the action runs, so an action that starts another download does not
  // have its CONNECTING overwritten.
  _status = StatusCode::SUCCESS;
  if (action) action();
}

eng::Routine CacheFileManager::UrlDownload(std::string url, bool moveUpFile,
                                           std::function<void()> action,
                                           std::function<void()> actionError) {
  _progress = 0;
  _status = StatusCode::CONNECTING;
  auto transfer = eng::Engine::Current().platform().http->Send({.url = url, .timeoutSeconds = 600});
  while (!transfer->Done()) {
    _progress = static_cast<int>(std::floor(transfer->Progress() * 100));
    co_await eng::NextFrame();
  }
  const auto& response = transfer->Response();
  std::optional<fs::path> file;
  if (response.ok()) file = Store(url, response.body);
  std::string error;
  // The comparison is case-sensitive; a file with any other extension stays in the cache as it
  // came.
  if (file && file->extension() == ".zip") {
    const fs::path cache = GetCacheFilePath();
    // This unpacks straight into the cache without staging. An archive refused while it is being
    // read has written nothing yet.
    SafeUnzip(*file, cache, error);
    std::error_code ec;
    fs::remove(*file, ec);
    // Expects a folder named after the archive; without one, nothing is moved.
    if (error.empty() && moveUpFile) MoveUp(cache / file->stem(), cache);
  }
  if (!file || !error.empty()) {
    eng::LogWarning("ダウンロード失敗:" + url + " " + response.error + error);
    _status = StatusCode::ERROR;
    if (actionError) actionError();
    co_return;
  }
  eng::LogInfo("ダウンロード完了:" + url);
  _status = StatusCode::SUCCESS;
  if (action) action();
}

std::optional<fs::path> CacheFileManager::GetCacheFileInfo(const std::string& path) {
  const fs::path full = fs::path(GetCacheFilePath()) / path;
  std::error_code ec;
  // The name is checked first, so a refused path is not looked up on disk.
  if (!IsSafeRelativePath(path) || !fs::exists(full, ec)) {
    eng::LogInfo("File is not exists!! " + full.string());
    return std::nullopt;
  }
  return full;
}

DateTime CacheFileManager::GetFileLastWriteTime(const std::string& path) {
  auto file = GetCacheFileInfo(path);
  if (!file) return DateTime{};  // the smallest time: any real time is later
  std::error_code ec;
  auto t = fs::last_write_time(*file, ec);
  // The file clock's epoch is up to the library, so the time is converted to the system clock,
  // which counts from 1970 in UTC. The result is therefore UTC, not local time.
  auto sys = std::chrono::file_clock::to_sys(t);
  double unix = std::chrono::duration<double>(sys.time_since_epoch()).count();
  return DateTime{1970, 1, 1}.AddSeconds(unix);
}

// Expects folders such as "3/files_Android/pack1" with the archive "pack1.zip" beside the folder
// "pack1".
eng::JsonValue CacheFileManager::ParsePlaformFiles(const fs::path& basePath, int cacheFileID,
                                                   const std::string& platform) {
  eng::JsonValue info = eng::JsonValue::Object();
  const fs::path dir = basePath / std::to_string(cacheFileID) / ("files_" + platform);
  std::error_code ec;
  std::vector<fs::path> folders;
  for (auto& e : fs::directory_iterator(dir, ec))
    if (e.is_directory(ec)) folders.push_back(e.path());
  // Directory order is unspecified; sorting gives the same result on each run.
  std::sort(folders.begin(), folders.end());
  for (const fs::path& z : folders) {
    const std::string name = z.filename().string();
    eng::LogInfo(std::to_string(cacheFileID) + "のzipフォルダ:" + name + " :" + z.string());
    fs::path archive = z;
    // Appends to the name. Replacing the extension would turn "pack1.2" into "pack1.zip".
    archive += ".zip";
    const auto bytes = fs::is_regular_file(archive, ec) ? fs::file_size(archive, ec) : 0;
    info.Set("zipFileSize", static_cast<double>(bytes) / 1000000.0);
    // No slash is put after RemotePath, so it has to bring its own: "data/" gives
    // "data/Android/pack1.zip".
    info.Set("dlPath", fmt::format("{}{}/{}.zip", RemotePath(), platform, name));
    std::vector<std::string> names;
    for (auto& f : fs::directory_iterator(z, ec))
      if (f.is_regular_file(ec) && f.path().filename() != ".DS_Store")
        names.push_back(f.path().filename().string());
    std::sort(names.begin(), names.end());
    eng::JsonValue files = eng::JsonValue::Array();
    for (auto& n : names) {
      eng::LogInfo(fmt::format("{}の中のファイル{}", name, n));
      files.Push(n);
    }
    info.Set("files", files);
  }
  return info;
}

bool CacheFileManager::ExportCacheFilesJson(const fs::path& basePath, const fs::path& output) {
  std::error_code ec;
  std::vector<int> ids;
  for (auto& e : fs::directory_iterator(basePath, ec)) {
    if (!e.is_directory(ec)) continue;
    eng::LogInfo("パス" + e.path().string());
    const std::string name = e.path().filename().string();
    // Folders whose names are not all digits are skipped.
    if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos)
      ids.push_back(std::stoi(name));
  }
  std::sort(ids.begin(), ids.end());
  eng::JsonValue table = eng::JsonValue::Object();
  for (int id : ids) {
    eng::LogInfo("キャッシュファイルID" + std::to_string(id));
    eng::JsonValue entry = eng::JsonValue::Object();
    for (const char* platform : {"Android", "iOS"}) {
      const eng::JsonValue parsed = ParsePlaformFiles(basePath, id, platform);
      const std::string p(platform);
      if (parsed.Has("dlPath")) entry.Set("dlPath_" + p, parsed["dlPath"]);
      if (parsed.Has("files")) {
        entry.Set("files_" + p, parsed["files"]);
        entry.Set("fileSize_" + p, parsed["zipFileSize"]);
      }
    }
    // An entry is written even when neither platform had files, so the number keeps its place in
    // the count.
    table.Set(std::to_string(id), entry);
  }
  fs::create_directories(output.parent_path(), ec);
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out << table.Dump(2);
  return static_cast<bool>(out);
}
