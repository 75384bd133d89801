// A device for tests and picture programs that build an engine of their own: preferences kept in
// memory and a data folder with its files/ and cache/, placed as the desktop host places them.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "engine/core/engine.h"

namespace vtest {

// Preferences in memory that count their flushes.
class MemoryPreferences : public eng::Preferences {
 public:
  std::optional<std::string> Get(const std::string& key) const override {
    auto it = values.find(key);
    return it == values.end() ? std::nullopt : std::optional(it->second);
  }
  void Set(const std::string& key, std::string value) override { values[key] = std::move(value); }
  void Delete(const std::string& key) override { values.erase(key); }
  void DeleteAll() override { values.clear(); }
  bool Has(const std::string& key) const override { return values.count(key) > 0; }
  void Flush() override { ++flushes; }
  std::map<std::string, std::string> values;
  int flushes = 0;
};

// Empties `root` and makes its files/ and cache/ folders.
inline void MakeDataDir(const std::filesystem::path& root) {
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "files");
  std::filesystem::create_directories(root / "cache");
}

// A fresh data folder of the running test's own, so that tests run side by side never share one.
inline std::filesystem::path TestDataDir(const std::string& kind) {
  std::filesystem::path root = std::filesystem::temp_directory_path() /
                               ("velmora-" + kind + "-" + std::to_string(::getpid()) + "-" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  MakeDataDir(root);
  return root;
}

// The device's name and its folders under `root`, as the desktop host sets them.
inline void PlaceDevice(eng::Platform& p, const std::filesystem::path& root) {
  p.identity.company = "Vekk";
  p.identity.product = "Velmora";
  p.identity.packageId = "com.example.velmora";
  p.identity.version = "1.0.0_7";
  p.identity.deviceModel = "Desktop";
  p.identity.osName = "Linux 6.1";
  p.folders.files = root / "files";
  p.folders.cache = root / "cache";
  p.folders.persistent = root / "files";
}

// The whole file, empty when there is none.
inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A save file as the game names it in the data folder.
inline std::filesystem::path SaveFile(const std::filesystem::path& root, const std::string& name) {
  return root / "files" / ("Vekk.Velmora." + name + ".json");
}

}  // namespace vtest
