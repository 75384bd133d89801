// A running engine on a manual clock for engine tests; fails a test on any complaint or error
// that the test did not expect.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/registry.h"

namespace eng::testing {

class EngineTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    SetLogEcho(false);
    log_ = SubscribeLog([this](LogLevel level, std::string_view text) {
      if (level == LogLevel::Info) return;
      (level == LogLevel::Warning ? warnings : problems).emplace_back(text);
    });
    engine = std::make_unique<Engine>(MakePlatform());
  }
  void TearDown() override {
    engine.reset();
    log_.reset();
    EXPECT_TRUE(problems.empty()) << "unexpected: " << (problems.empty() ? "" : problems[0]);
  }
  virtual Platform MakePlatform() { return Platform{}; }

  // Runs frames of 1/60 s for `seconds`.
  void Step(double seconds) {
    int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) engine->Frame(kFrame);
  }
  void Frames(int n, double each = kFrame) {
    for (int i = 0; i < n; ++i) engine->Frame(each);
  }
  // Takes the complaints and errors seen so far, so that TearDown does not fail on them.
  std::vector<std::string> TakeProblems() { return std::exchange(problems, {}); }

  std::unique_ptr<Engine> engine;
  std::vector<std::string> problems;
  std::vector<std::string> warnings;

 private:
  std::shared_ptr<void> log_;
};

}  // namespace eng::testing
