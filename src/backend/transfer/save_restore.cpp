/*
 * Swaps the save files by renames, with a journal file as the marker between undoing and
 * finishing. StageReceivedSave writes one staged file per save slot and the journal last;
 * CommitStagedSave moves them in, stores the user key, reloads and then removes the journal.
 * RecoverInterruptedRestore reads the same journal at start: without one it discards staged files,
 * with one it carries the move to its end.
 */
#include "backend/transfer/save_restore.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "storage/save/save_file_codec.h"
#include "storage/save/save_manager.h"

namespace fs = std::filesystem;

namespace transfer {
namespace {

// Appended to the save file's own path, so the renames stay inside one directory and replace a
// name in a single step.
constexpr const char* kStagedSuffix = ".inheritance.new";
constexpr const char* kBackupSuffix = ".inheritance.bk";

fs::path SavePath(const SaveManager& saves, int i) {
  return saves.GetJsonFileNameFullPath(static_cast<SaveKey::SaveFileName>(i));
}
fs::path WithSuffix(fs::path p, const char* suffix) {
  p += suffix;
  return p;
}
fs::path JournalPath(const SaveManager& saves) {
  return fs::path(saves.jsonPath()) / "Inheritance.journal";
}

// Written whole and flushed to the disk, or not at all.
bool WriteDurable(const fs::path& path, const std::string& bytes) {
  const fs::path temp = WithSuffix(path, ".tmp");
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.flush();
    if (!out) return false;
  }
  const int fd = ::open(temp.c_str(), O_RDONLY);
  if (fd < 0) return false;
  // The bytes are forced out before the rename; in the other order a power loss could leave the
  // final name on a file with missing content.
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  std::error_code ec;
  if (synced) fs::rename(temp, path, ec);
  if (!synced || ec) {
    fs::remove(temp, ec);
    return false;
  }
  // Flushing the directory makes the rename itself last. A failure here does not change the
  // result.
  const int dir = ::open(path.parent_path().c_str(), O_RDONLY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

void RemoveStaged(const SaveManager& saves) {
  std::error_code ec;
  for (int i = 0; i < SaveKey::kSaveFileCount; ++i)
    fs::remove(WithSuffix(SavePath(saves, i), kStagedSuffix), ec);
}

// A journal that is missing, unparsable or without both strings gives nullopt, so callers treat a
// damaged one as never written.
std::optional<UserKeyChange> ReadJournal(const SaveManager& saves) {
  std::ifstream in(JournalPath(saves), std::ios::binary);
  if (!in) return std::nullopt;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto json = eng::JsonValue::Parse(text);
  if (!json || !(*json)["prefKey"].IsString() || !(*json)["value"].IsString()) return std::nullopt;
  return UserKeyChange{(*json)["prefKey"].ToString(), (*json)["value"].ToString()};
}

// Moves every staged file into place. On a failure the files moved so far go back when
// `rollBack` is set, and the result is false.
bool MoveStagedIntoPlace(const SaveManager& saves, bool rollBack) {
  struct Moved {
    fs::path path;
    bool hadOld;
  };
  std::vector<Moved> moved;
  std::error_code ec;
  for (int i = 0; i < SaveKey::kSaveFileCount; ++i) {
    const fs::path path = SavePath(saves, i), staged = WithSuffix(path, kStagedSuffix);
    if (!fs::exists(staged, ec)) continue;  // moved already before a kill
    const bool hadOld = fs::exists(path, ec);
    // The old file steps aside first; if that fails, ec keeps the staged file from being moved.
    if (hadOld) fs::rename(path, WithSuffix(path, kBackupSuffix), ec);
    if (!ec) fs::rename(staged, path, ec);
    if (ec) {
      eng::LogError("引継ぎデータを置けません: " + path.filename().string() + " " + ec.message());
      // Recovery stops here without undoing. Files moved before the kill are not in `moved`, so a
      // rollback would mix old and new files.
      if (!rollBack) return false;
      std::error_code ignore;
      // The failing file is not in `moved` yet, so its backup is returned separately. If file 2
      // fails after 0 and 1 were moved, 2 gets its backup here, then the loop undoes 1 and 0.
      if (hadOld && !fs::exists(path, ignore))
        fs::rename(WithSuffix(path, kBackupSuffix), path, ignore);
      for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
        fs::remove(it->path, ignore);
        if (it->hadOld) fs::rename(WithSuffix(it->path, kBackupSuffix), it->path, ignore);
      }
      return false;
    }
    moved.push_back({path, hadOld});
  }
  return true;
}

}  // namespace

bool StageReceivedSave(const SaveManager& saves, const ReceivedSave& received,
                       const UserKeyChange& userKey) {
  // A slot the payload does not cover gets an empty table, so that this device's old data does not
  // live on beside the received save.
  const std::string empty = save_file_codec::Encode(SaveTable{});
  for (int i = 0; i < SaveKey::kSaveFileCount; ++i) {
    const std::string* bytes = &empty;
    for (auto& r : received)
      if (static_cast<int>(r.file) == i) bytes = &r.bytes;
    if (!WriteDurable(WithSuffix(SavePath(saves, i), kStagedSuffix), *bytes)) {
      eng::LogError("引継ぎデータを書けません");
      RemoveStaged(saves);
      return false;
    }
  }
  eng::JsonValue journal = eng::JsonValue::Object();
  journal.Set("prefKey", userKey.prefKey);
  journal.Set("value", userKey.value);
  // Has to come after the last staged file: recovery takes a readable journal as proof that all of
  // them are complete.
  if (!WriteDurable(JournalPath(saves), journal.Dump())) {
    eng::LogError("引継ぎの記録を書けません");
    RemoveStaged(saves);
    return false;
  }
  return true;
}

bool CommitStagedSave(SaveManager& saves, eng::Preferences& prefs) {
  const auto userKey = ReadJournal(saves);
  std::error_code ec;
  if (!userKey) {
    RemoveStaged(saves);
    fs::remove(JournalPath(saves), ec);
    return false;
  }
  // Read before the new key overwrites it, for the undo after a failed reload.
  const std::optional<std::string> previousKey = prefs.Get(userKey->prefKey);
  if (!MoveStagedIntoPlace(saves, true)) {
    RemoveStaged(saves);
    fs::remove(JournalPath(saves), ec);
    return false;
  }
  // A kill between the move and this line is covered by the journal: recovery finds no staged
  // files left, moves nothing and sets the key.
  prefs.Set(userKey->prefKey, userKey->value);
  prefs.Flush();
  if (!saves.Reload()) {
    eng::LogError("引継ぎデータを読み込めません");
    for (int i = 0; i < SaveKey::kSaveFileCount; ++i) {
      const fs::path path = SavePath(saves, i), backup = WithSuffix(path, kBackupSuffix);
      fs::remove(path, ec);
      if (fs::exists(backup, ec)) fs::rename(backup, path, ec);
    }
    // A preference that did not exist before is deleted, not left behind with a value.
    if (previousKey)
      prefs.Set(userKey->prefKey, *previousKey);
    else
      prefs.Delete(userKey->prefKey);
    prefs.Flush();
    fs::remove(JournalPath(saves), ec);
    // The old files are back, so the store in memory has to be loaded from them again.
    saves.Reload();
    return false;
  }
  fs::remove(JournalPath(saves), ec);
  return true;
}

bool ApplyReceivedSave(SaveManager& saves, eng::Preferences& prefs, const ReceivedSave& received,
                       const UserKeyChange& userKey) {
  return StageReceivedSave(saves, received, userKey) && CommitStagedSave(saves, prefs);
}

Recovery RecoverInterruptedRestore(SaveManager& saves, eng::Preferences& prefs) {
  std::error_code ec;
  const auto userKey = ReadJournal(saves);
  if (!userKey) {
    bool staged = false;
    // Staged files without a readable journal belong to a restore that never reached its commit
    // point.
    for (int i = 0; i < SaveKey::kSaveFileCount; ++i)
      staged |= fs::exists(WithSuffix(SavePath(saves, i), kStagedSuffix), ec);
    fs::remove(JournalPath(saves), ec);
    if (!staged) return Recovery::None;
    eng::LogWarning("途中で止まった引継ぎを取り消しました");
    RemoveStaged(saves);
    return Recovery::Dropped;
  }
  // The journal was written: the new save is whole on the disk, so the restore goes on.
  if (!MoveStagedIntoPlace(saves, false)) {
    // The journal stays, so the next start tries again with the staged files that remain.
    eng::LogError("途中で止まった引継ぎを終えられません。次の起動で続けます");
    return Recovery::None;
  }
  prefs.Set(userKey->prefKey, userKey->value);
  prefs.Flush();
  // Removed after the key is flushed: until then another kill only repeats steps that can be run
  // twice.
  fs::remove(JournalPath(saves), ec);
  saves.Reload();
  eng::LogWarning("途中で止まった引継ぎを終えました");
  return Recovery::Finished;
}

}  // namespace transfer
