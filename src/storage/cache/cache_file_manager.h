// The numbered cache files of the table "infos/CacheFiles": archives on the content server whose
// plain files live in the cache directory. Says whether a cache file is present, downloads and
// unpacks one, downloads any address into the cache directory, and reports one shared progress and
// status that a scene polls.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/core/json.h"
#include "engine/scene/component.h"
#include "storage/clock/date_time.h"

namespace CacheFile {
enum class StatusCode { WAIT = 0, CONNECTING = 1, SUCCESS = 2, ERROR = 3 };
}

class CacheFileManager : public eng::Component {
  ENG_COMPONENT(CacheFileManager, eng::Component)
  ENG_NO_FIELDS

 public:
  static CacheFileManager& Instance();
  static std::string GetCacheFilePath();
  static const std::string& DownloadDomain();
  static const std::string& RemotePath();
  void SetServer(std::string url, std::string dirPath);

  int GetProgress() const { return _progress; }
  CacheFile::StatusCode GetStatus() const { return _status; }
  void ResetStatus() { _status = CacheFile::StatusCode::WAIT; }

  int Count() const;  // N: the cache files are numbered 1..N
  std::vector<std::string> Files(int cacheFileNO) const;
  bool Exists(int cacheFileNO) const;
  bool ExistsAllFile() const;
  float GetFileSize(int cacheFileNO) const;
  float GetCacheFileSize(const eng::JsonValue& cacheFileList) const;
  float GetNotExistAllFileSize() const;
  int GetAllCacheFileCount() const;
  bool Delete(int cacheFileNO) const;
  bool AllDelete() const;
  void StartAllClear();
  void AllFileDelete() const;

  // Starts the download; `action` runs once the files are in place.
  void Download(int cacheFileNO, std::function<void()> action = {});
  void DownloadDirectUrl(const std::string& url, bool moveUpFile, std::function<void()> action = {},
                         std::function<void()> actionError = {});

  static DateTime GetFileLastWriteTime(const std::string& path);
  static std::optional<std::filesystem::path> GetCacheFileInfo(const std::string& path);

  // Development time: builds the table from a tree of cache-file folders (see the build docs) and
  // writes it to `output`.
  static bool ExportCacheFilesJson(const std::filesystem::path& basePath,
                                   const std::filesystem::path& output);
  static eng::JsonValue ParsePlaformFiles(const std::filesystem::path& basePath, int cacheFileID,
                                          const std::string& platform);

  void Awake() override;

 private:
  const eng::JsonValue& Entry(int cacheFileNO) const;
  eng::Routine CacheDownload(std::string path, std::function<void()> action);
  eng::Routine UrlDownload(std::string url, bool moveUpFile, std::function<void()> action,
                           std::function<void()> actionError);
  eng::Routine AllClear();
  // Fetches `url` into the cache directory under its last path part; empty on failure.
  std::optional<std::filesystem::path> Store(const std::string& url, const std::string& body);

  eng::JsonValue _cacheFileList;
  int _progress = 0;
  CacheFile::StatusCode _status = CacheFile::StatusCode::WAIT;
};
