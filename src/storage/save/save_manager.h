// The save store: six save files, each a table of text keys to text values, read at first access
// and written one whole file at a time. Typed get and set name a save file and a key; a set only
// changes memory and its writer saves the file right after.
#pragma once

#include <concepts>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/component.h"
#include "storage/save/save_database.h"
#include "storage/save/save_key.h"

class SaveWriter;

// A record kept as one save value: its public fields as a JSON object.
template <class T>
concept SaveRecord = requires(T t, const T ct, const eng::JsonValue& j) {
  { ct.WriteJson() } -> std::same_as<eng::JsonValue>;
  t.ReadJson(j);
};

class SaveManager : public eng::Component {
  ENG_COMPONENT(SaveManager, eng::Component)
  ENG_NO_FIELDS

 public:
  using File = SaveKey::SaveFileName;

  static SaveManager& Instance();
  static std::string GetSecureDataPath();

  SaveManager& SetString(File file, std::string_view key, std::string value);
  SaveManager& SetInt(File file, std::string_view key, int value);
  SaveManager& SetBool(File file, std::string_view key, bool value);
  SaveManager& SetFloat(File file, std::string_view key, float value);
  template <SaveRecord T>
  SaveManager& SetClass(File file, std::string_view key, const T& obj) {
    return SetString(file, key, obj.WriteJson().Dump());
  }
  SaveManager& SetList(File file, std::string_view key, const std::vector<std::string>& list);
  SaveManager& SetList(File file, std::string_view key, const std::vector<int>& list);

  std::string GetString(File file, std::string_view key, std::string_view def = "") const;
  int GetInt(File file, std::string_view key, int def = 0) const;
  float GetFloat(File file, std::string_view key, float def = 0) const;
  // Other text than "True" or "False" gives the default.
  bool GetBool(File file, std::string_view key, bool def = false) const;
  template <SaveRecord T>
  T GetClass(File file, std::string_view key, T def) const {
    const std::string* text = Find(file, key);
    if (!text) return def;
    T obj{};
    if (auto json = eng::JsonValue::Parse(*text)) obj.ReadJson(*json);
    return obj;
  }
  std::vector<std::string> GetList(File file, std::string_view key,
                                   std::vector<std::string> def) const;
  std::vector<int> GetList(File file, std::string_view key, std::vector<int> def) const;

  void Remove(File file, std::string_view key);
  bool ContainsKey(File file, std::string_view key) const;
  std::vector<std::string> Keys(File file) const;
  std::vector<std::string> GetKeyList(File file) const { return Keys(file); }

  void Save();
  bool Save(File file);
  bool SaveAll(bool keyCreate);
  bool SaveAllSync();
  static void Clear(File file);
  bool ClearAll();
  bool Reload();
  // Flushes every save file to the disk: on going to the background, at exit, around a transfer.
  void SyncAll() const;
  // Off by default: each save is written before Save returns. On, a thread of its own writes
  // them in order and a frame never waits on the disk; the game turns it on.
  void SetBackgroundWrites(bool on);
  // Returns once every save handed over is on disk, and logs the writes that failed.
  void WaitForWrites() const;

  // A caller that reads or replaces the file itself gets it whole: pending writes finish first.
  std::string GetJsonFileNameFullPath(File file) const;
  std::string GetZipFileFullPath() const;
  // Packs the save files that exist into the archive.
  bool Zip();
  // Unpacks the archive's save files into the save directory and deletes it. True when there is
  // no archive; false at once, touching nothing, when it is damaged or lacks the player or
  // _dammy file.
  bool Unzip();
  bool BackUpAll(bool isDelete);

  const std::string& jsonPath() const { return jsonPath_; }
  const std::string& jsonFileNamePattern() const { return jsonFileNamePattern_; }
  // Set by the backend client while a save transfer runs: Save(file) writes nothing then.
  bool _isServerBackUping = false;

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  SaveDataBase& Base(File file);
  const SaveDataBase& Base(File file) const;
  const std::string* Find(File file, std::string_view key) const;
  std::string FileNameOf(File file) const;
  void MigrateFromPersistentData(const std::string& name) const;
  // Logs the background writes that failed since the last report.
  void ReportFailedWrites() const;

  std::vector<SaveDataBase> savedatabases_;
  std::shared_ptr<SaveWriter> writer_;
  File _saveFile = File::common;
  std::string jsonPath_, jsonFileNamePattern_, zipFileName_;
  bool _isSaveAllAsyncMode = false;
  int _saveAllSyncFinishCount = 0;
};
