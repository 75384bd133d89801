// The in-process test fixture: the real game on the driver (the same code as velmora-drive) on a
// fresh data directory. A test acts as the player does (taps by field or name, steps of virtual
// time, typing, the background, the network) and reads what the player would see (look) and what
// left the game (the journal). A complaint the test did not expect fails it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "engine/core/json.h"

namespace vtest {

struct GameOptions {
  std::string scene;                        // a scene instead of the game (tests of the host)
  bool bare = false;                        // an empty canvas instead of the game (layer tests)
  std::filesystem::path resources;          // another resource folder
  std::string now = "2025-04-01 12:00:00";  // Japan time at start
  uint64_t seed = 1;
  bool pixels = false;  // an offscreen device, for screenshots
  int height = 1218;    // screen pixels, 563 wide
  bool debug = false;   // --debug: a development build
  std::string backend, content, settings;
  std::function<void(eng::Engine&)> beforeSetup;
};

// The options with an empty canvas in place of the game, for tests of one layer.
inline GameOptions Bare(GameOptions o) {
  o.bare = true;
  return o;
}

class TestGame {
 public:
  // Starts the game on a new temporary data directory.
  explicit TestGame(GameOptions options = {});
  // Checks the journal for complaints once more and removes the data directory.
  ~TestGame();
  TestGame(const TestGame&) = delete;
  TestGame& operator=(const TestGame&) = delete;

  // Quits the game as closing the window does and starts it again on the same data directory.
  TestGame& Restart();
  TestGame& Step(double seconds = drive::Driver::kFrame);
  // By "Class._field", by object name, or at a point; a target that cannot be tapped fails.
  TestGame& Tap(std::string_view target);
  TestGame& Tap(float x, float y);
  TestGame& Drag(eng::Vec2 from, eng::Vec2 to, double seconds = 0.3);
  TestGame& Type(const std::string& text);
  TestGame& Background(double seconds);
  TestGame& Network(bool up);
  TestGame& Push(const std::string& dataJson);

  std::vector<drive::LookObject> Look(bool all = false);
  // The first object with that field or name; empty when none (inactive ones with `all`).
  std::optional<drive::LookObject> Find(std::string_view target, bool all = false);
  // What left the game since the last call. Complaints are checked here too.
  std::vector<eng::JsonValue> Journal();
  // The journal's events of one kind since the last call (the others are dropped).
  std::vector<eng::JsonValue> Journal(std::string_view kind);
  // A complaint containing this text is expected and does not fail the test.
  TestGame& ExpectComplaint(std::string text);

  drive::Driver& driver() { return *driver_; }
  eng::Engine& engine() { return driver_->engine(); }
  const std::filesystem::path& dataDir() const { return dataDir_; }

 private:
  void Start();
  void Check(const std::vector<eng::JsonValue>& events);
  GameOptions options_;
  std::filesystem::path dataDir_;
  std::unique_ptr<drive::Driver> driver_;
  std::vector<std::string> expected_;
};

}  // namespace vtest
