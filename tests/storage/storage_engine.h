// A bare engine over a temporary data directory, for the storage tests: files, preferences and a
// manual clock, nothing drawn.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "tests/support/data_dir.h"

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = vtest::TestDataDir("storage");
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
    vtest::PlaceDevice(p, root);
    Configure(p);
    engine = std::make_unique<eng::Engine>(p);
  }
  // A test that needs more of the host (sound, pictures, resources) adds it here.
  virtual void Configure(eng::Platform&) {}
  std::filesystem::path SaveFile(const std::string& name) const {
    return vtest::SaveFile(root, name);
  }

  std::filesystem::path root;
  vtest::MemoryPreferences prefs;
  std::unique_ptr<eng::Engine> engine;
};
