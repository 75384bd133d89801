/*
 * Runs the game through drive::Driver on a temporary folder of its own and turns what goes wrong
 * into test failures. Actions forward to the driver and return the fixture, so that a test can
 * chain them; a tap by name first looks up its point with Find. Reading the journal empties it and
 * passes the events through Check, which holds complaints against the texts in expected_. An
 * expected complaint must therefore be announced before the journal is next read, and Restart and
 * the destructor count as reads.
 */
#include "test_game.h"

#include <gtest/gtest.h>

#include <random>

#include "desktop/clock.h"

namespace vtest {
namespace {

// Two random numbers in the name keep tests that run side by side out of each other's folders.
std::filesystem::path NewDataDir() {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() /
             ("velmora-game-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir;
}

// A dot makes the target a field: "Shop._buy" is looked for among the object's fields, "Buy" is
// compared with its name.
bool Matches(const drive::LookObject& o, std::string_view target) {
  if (target.find('.') == std::string_view::npos) return o.name == target;
  for (auto& f : o.fields)
    if (f == target) return true;
  return false;
}

}  // namespace

TestGame::TestGame(GameOptions options) : options_(std::move(options)), dataDir_(NewDataDir()) {
  Start();
}

TestGame::~TestGame() {
  // The driver is null here when Start threw during a Restart; there is no journal to read then.
  if (driver_) {
    Journal();
    driver_.reset();
  }
  // With an error code a failed removal is ignored, where the other overload would throw out of
  // the destructor.
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

void TestGame::Start() {
  app::HostConfig config;
  auto& o = config.options;
  o.dataDir = dataDir_;
  o.scene = options_.scene;
  o.bareStage = options_.bare;
  o.resources = options_.resources;
  o.seed = options_.seed;
  o.debug = options_.debug;
  o.backend = options_.backend;
  o.content = options_.content;
  o.settings = options_.settings;
  o.screenWidth = 563;
  o.screenHeight = options_.height;
  double wall = 0;
  if (!desk::ParseJapanTime(options_.now.c_str(), &wall))
    ADD_FAILURE() << "not a Japan time: " << options_.now;
  o.now = wall;
  config.pixels = options_.pixels;
  config.beforeSetup = options_.beforeSetup;
  std::string error;
  int status = 0;
  driver_ = drive::Driver::Create(config, &error, &status);
  // Nothing else in a test makes sense without a game.
  if (!driver_) throw std::runtime_error("the game did not start: " + error);
}

TestGame& TestGame::Restart() {
  Journal();
  // The old game must be gone before Start makes the new one, since both work on the same data
  // directory.
  driver_.reset();
  Start();
  return *this;
}

TestGame& TestGame::Step(double seconds) {
  driver_->Step(seconds);
  return *this;
}

TestGame& TestGame::Tap(std::string_view target) {
  auto o = Find(target);
  if (!o) {
    // ADD_FAILURE records the failure and goes on, so a missed tap runs no frame, where a real one
    // runs two.
    ADD_FAILURE() << "nothing to tap: no active " << target;
  } else if (!o->tap) {
    ADD_FAILURE() << "a tap does not reach " << target << " (id " << o->id << ")";
  } else {
    driver_->Tap(o->tap->x, o->tap->y);
  }
  return *this;
}

TestGame& TestGame::Tap(float x, float y) {
  driver_->Tap(x, y);
  return *this;
}

TestGame& TestGame::Drag(eng::Vec2 from, eng::Vec2 to, double seconds) {
  driver_->Drag(from.x, from.y, to.x, to.y, seconds);
  return *this;
}

TestGame& TestGame::Type(const std::string& text) {
  std::string error;
  if (!driver_->Type(text, &error)) ADD_FAILURE() << error;
  return *this;
}

TestGame& TestGame::Background(double seconds) {
  driver_->Background(seconds);
  return *this;
}

TestGame& TestGame::Network(bool up) {
  driver_->SetNetwork(up);
  return *this;
}

TestGame& TestGame::Push(const std::string& dataJson) {
  driver_->Push(dataJson);
  return *this;
}

std::vector<drive::LookObject> TestGame::Look(bool all) {
  return driver_->Look(all);
}

std::optional<drive::LookObject> TestGame::Find(std::string_view target, bool all) {
  for (auto& o : Look(all))
    if (Matches(o, target)) return o;
  return std::nullopt;
}

std::vector<eng::JsonValue> TestGame::Journal() {
  std::vector<eng::JsonValue> events;
  for (auto& text : driver_->Journal()) {
    auto e = eng::JsonValue::Parse(text);
    if (e) events.push_back(std::move(*e));
  }
  // Checked before anything is returned, so a complaint counts even when the caller asked for
  // another kind.
  Check(events);
  return events;
}

std::vector<eng::JsonValue> TestGame::Journal(std::string_view kind) {
  std::vector<eng::JsonValue> out;
  for (auto& e : Journal())
    if (e["kind"].ToString() == kind) out.push_back(e);
  return out;
}

TestGame& TestGame::ExpectComplaint(std::string text) {
  expected_.push_back(std::move(text));
  return *this;
}

void TestGame::Check(const std::vector<eng::JsonValue>& events) {
  for (auto& e : events) {
    if (e["kind"].ToString() != "complaint") continue;
    const std::string text = e["text"].ToString();
    bool expected = false;
    // Part of the text is enough, and a match does not use the expectation up: one entry covers
    // repeated complaints, and one that matches nothing is no failure.
    for (auto& x : expected_) expected = expected || text.find(x) != std::string::npos;
    if (!expected) ADD_FAILURE() << "unexpected complaint: " << text;
  }
}

}  // namespace vtest
