// A bare engine over a temporary data directory, for the storage tests: files, preferences and a
// manual clock, nothing drawn.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/engine.h"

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

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() /
           ("velmora-storage-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "files");
    std::filesystem::create_directories(root / "cache");
    Restart();
  }
  void TearDown() override {
    engine.reset();
    std::filesystem::remove_all(root);
  }
  // A new engine on the same data directory: what a player sees after closing the game.
  void Restart() {
    engine.reset();
    eng::Platform p;
    p.preferences = &prefs;
    p.identity.company = "Vekk";
    p.identity.product = "Velmora";
    p.identity.packageId = "com.example.velmora";
    p.folders.files = root / "files";
    p.folders.cache = root / "cache";
    p.folders.persistent = root / "files";
    Configure(p);
    engine = std::make_unique<eng::Engine>(p);
  }
  // A test that needs more of the host (sound, pictures, resources) adds it here.
  virtual void Configure(eng::Platform&) {}
  std::filesystem::path SaveFile(const std::string& name) const {
    return root / "files" / ("Vekk.Velmora." + name + ".json");
  }

  std::filesystem::path root;
  MemoryPreferences prefs;
  std::unique_ptr<eng::Engine> engine;
};
