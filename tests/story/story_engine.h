// A bare engine on a temporary data directory for the story's tests, reading its resources from
// a folder the test names (the built resources, or a small fixture of its own). A complaint in
// the log fails the test.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "tests/storage/storage_engine.h"

class StoryEngineTest : public StorageTest {
 protected:
  void SetUp() override {
    logToken = eng::SubscribeLog([this](eng::LogLevel level, std::string_view text) {
      if (level == eng::LogLevel::Complaint &&
          (expectedComplaint.empty() || text.find(expectedComplaint) == std::string_view::npos))
        ADD_FAILURE() << "complaint: " << text;
      log += std::string(text) + "\n";
    });
    StorageTest::SetUp();
  }
  void Configure(eng::Platform& p) override { p.folders.resources = resources; }

  std::filesystem::path resources = VELMORA_RESOURCES_DIR;
  std::string log;
  std::string expectedComplaint;  // a complaint holding this text is what the test looks for
  std::shared_ptr<void> logToken;
};
