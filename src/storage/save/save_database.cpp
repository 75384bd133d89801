/*
 * Loads one save file into its table, falling back to the backup copy when the file cannot be
 * read, and passes the encoded table to a writer when saving. Names of temporary files are made in
 * Save and recognised by TemporaryName, so the two have to change together.
 */
#include "storage/save/save_database.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "storage/save/save_file_codec.h"
#include "storage/save/save_writer.h"

namespace fs = std::filesystem;

namespace {
// Shared by all SaveDataBase objects; empty until SetStampSource is called.
std::function<std::string()>& StampSource() {
  static std::function<std::string()> source;
  return source;
}

std::optional<std::string> ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Syncing the directory as well as the file makes a rename last, not only the content. A path that
// does not open is skipped.
void SyncPath(const fs::path& p, int flags) {
  int fd = ::open(p.c_str(), flags | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Matches "19700101_000000_42". The whole name must match, so names ending in ".json" or ".bk" are
// left alone.
const std::regex& TemporaryName() {
  static const std::regex re(R"(\d{5,}_\d{6}_\d{1,5})");
  return re;
}
}  // namespace

SaveDataBase::SaveDataBase(std::string path, std::string fileName)
    : path_(std::move(path)), fileName_(std::move(fileName)) {
  Load();
}

void SaveDataBase::SetStampSource(std::function<std::string()> source) {
  StampSource() = std::move(source);
}

bool SaveDataBase::Load() {
  // Cleared first, so values from before a reload cannot survive a failed read.
  table_.Clear();
  const fs::path file = FullPath();
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    eng::LogInfo(path_ + fileName_ + "が存在しません");
    // No file is the normal first start, not an error.
    return true;
  }
  if (auto bytes = ReadFile(file)) {
    if (auto table = save_file_codec::Decode(*bytes)) {
      table_ = std::move(*table);
      return true;
    }
  }
  // Keep the damaged file for a developer to look at, and fall back to the previous copy.
  fs::path aside = file;
  aside += ".damaged";
  // Moved away under another name, so that the next save cannot replace the damaged content.
  fs::rename(file, aside, ec);
  eng::LogError("セーブファイルを読めません: " + file.string() + " を " +
                aside.filename().string() + " に退避しました");
  fs::path backup = file;
  backup += ".bk";
  if (auto bytes = ReadFile(backup)) {
    if (auto table = save_file_codec::Decode(*bytes)) {
      table_ = std::move(*table);
      eng::LogWarning("バックアップから読み込みました: " + backup.filename().string());
      return true;
    }
  }
  eng::LogError("バックアップもないので空のデータで始めます: " + fileName_);
  return false;
}

bool SaveDataBase::Save(SaveWriter& writer) {
  // At most five digits, as TemporaryName expects.
  const int r = eng::Random::Range(0, 99999);
  std::string stamp = StampSource() ? StampSource()() : std::string("19700101_000000");
  SaveWriter::Job job{.temp = fs::path(path_) / (stamp + "_" + std::to_string(r)),
                      .file = FullPath(),
                      .bytes = save_file_codec::Encode(table_)};
  std::string error;
  if (writer.Put(std::move(job), &error)) return true;
  eng::LogError(error);
  return false;
}

void SaveDataBase::SyncToDisk() const {
  SyncPath(FullPath(), O_RDONLY);
  SyncPath(fs::path(path_), O_RDONLY | O_DIRECTORY);
}

// Must not run while a write is pending, because that job's temporary file matches the pattern
// too.
void SaveDataBase::RemoveLeftoverTemporaries(const fs::path& dir) {
  std::error_code ec;
  for (auto& entry : fs::directory_iterator(dir, ec)) {
    if (entry.is_regular_file(ec) &&
        std::regex_match(entry.path().filename().string(), TemporaryName()))
      fs::remove(entry.path(), ec);
  }
}
