// One save file: its table in memory and its file on disk. A save encodes the table and hands it
// to the writer (save_writer.h), which puts it in place with the old content kept as ".bk"; at no
// instant is the file's name missing. Files are not synced to the disk on every save (a tap saves
// several times a second): SyncToDisk() does that when the game goes to the background, quits or
// moves a save.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "storage/save/save_table.h"

class SaveWriter;

class SaveDataBase {
 public:
  // Loads the file at once (see Load).
  SaveDataBase(std::string path, std::string fileName);

  const std::string& Path() const { return path_; }
  const std::string& FileName() const { return fileName_; }
  std::filesystem::path FullPath() const { return std::filesystem::path(path_) / fileName_; }
  SaveTable& table() { return table_; }
  const SaveTable& table() const { return table_; }

  // Reads the file in any of its forms. A file that exists but reads in none of them is kept
  // aside as "<name>.damaged" and its ".bk" copy is loaded instead; with neither the table starts
  // empty. Returns false when the table had to start empty although a file existed.
  bool Load();
  // Writes the table through the writer. On failure (a full disk) the old file stays whole, the
  // values stay in memory and the error is logged: at once, with false returned, when the writer
  // writes at once; else once the writer reports it.
  bool Save(SaveWriter& writer);
  // Flushes the file and its directory to the disk.
  void SyncToDisk() const;

  // The temporary file's name: the game clock's time as yyyyMMdd_HHmmss, "_" and a number. The
  // game clock installs this; without it the engine's own time is used.
  static void SetStampSource(std::function<std::string()> source);
  // Removes temporary files that a killed save left in the directory.
  static void RemoveLeftoverTemporaries(const std::filesystem::path& dir);

 private:
  std::string path_, fileName_;
  SaveTable table_;
};
