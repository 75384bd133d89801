#include "storage/save/save_database.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "storage/save/save_file_codec.h"

namespace fs = std::filesystem;

namespace {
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

// Writes and closes; false (with errno kept) when any byte did not reach the file.
bool WriteFile(const fs::path& p, const std::string& bytes) {
  int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      int saved = errno;
      ::close(fd);
      errno = saved;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return ::close(fd) == 0;
}

void SyncPath(const fs::path& p, int flags) {
  int fd = ::open(p.c_str(), flags | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

std::function<void()>& AfterSave() {
  static std::function<void()> hook;
  return hook;
}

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

void SaveDataBase::SetAfterSave(std::function<void()> hook) {
  AfterSave() = std::move(hook);
}

bool SaveDataBase::Load() {
  table_.Clear();
  const fs::path file = FullPath();
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    eng::LogInfo(path_ + fileName_ + "が存在しません");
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

bool SaveDataBase::Save() {
  const fs::path dir(path_);
  std::error_code ec;
  fs::create_directories(dir, ec);
  const int r = eng::Random::Range(0, 99999);
  std::string stamp = StampSource() ? StampSource()() : std::string("19700101_000000");
  const fs::path temp = dir / (stamp + "_" + std::to_string(r));
  const fs::path file = FullPath();

  if (!WriteFile(temp, save_file_codec::Encode(table_))) {
    eng::LogError("セーブに失敗しました: " + file.string() + ": " + std::strerror(errno));
    fs::remove(temp, ec);
    return false;
  }
  if (fs::exists(file, ec)) {
    // The old content becomes the ".bk" copy by a second name, so the file never goes missing.
    fs::path backup = file;
    backup += ".bk";
    fs::remove(backup, ec);
    if (::link(file.c_str(), backup.c_str()) != 0) fs::copy_file(file, backup, ec);
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    eng::LogError("セーブに失敗しました: " + file.string() + ": " + std::strerror(errno));
    fs::remove(temp, ec);
    return false;
  }
  if (AfterSave()) AfterSave()();
  return true;
}

void SaveDataBase::SyncToDisk() const {
  SyncPath(FullPath(), O_RDONLY);
  SyncPath(fs::path(path_), O_RDONLY | O_DIRECTORY);
}

void SaveDataBase::RemoveLeftoverTemporaries(const fs::path& dir) {
  std::error_code ec;
  for (auto& entry : fs::directory_iterator(dir, ec)) {
    if (entry.is_regular_file(ec) &&
        std::regex_match(entry.path().filename().string(), TemporaryName()))
      fs::remove(entry.path(), ec);
  }
}
