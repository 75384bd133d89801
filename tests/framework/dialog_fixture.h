// The game's built resources on a running engine with the scene that dialogs need (a dialog
// canvas and, above it, the error-dialog canvas), a manual clock, taps as a player makes them,
// and a failure on any complaint the test did not expect.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/framework_components.h"

#ifndef VELMORA_RESOURCES_DIR
#error "the framework tests read the built resources"
#endif

class DialogTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    eng::SetLogEcho(false);
    log_ = eng::SubscribeLog([this](eng::LogLevel level, std::string_view text) {
      if (level == eng::LogLevel::Info) return;
      (level == eng::LogLevel::Warning ? warnings : problems).emplace_back(text);
    });
    eng::Platform p;
    p.folders.resources = Resources();
    engine = std::make_unique<eng::Engine>(p);
    RegisterFrameworkComponents(engine->registry());
    canvas = MakeCanvas("DialogCanvas", 10);
    errorCanvas = MakeCanvas("ErrorDialogCanvas", 20);
  }
  void TearDown() override {
    engine.reset();
    log_.reset();
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_);
    for (const auto& p : problems) ADD_FAILURE() << "unexpected: " << p;
  }

  // The built resources; a test that brings its own definition files overrides `Infos`.
  virtual std::map<std::string, std::string> Infos() { return {}; }
  static std::string BuiltInfo(const std::string& name) {
    std::ifstream in(std::filesystem::path(VELMORA_RESOURCES_DIR) / "infos" / (name + ".json"));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::filesystem::path Resources() {
    auto infos = Infos();
    if (infos.empty()) return VELMORA_RESOURCES_DIR;
    // The built pictures and templates with the test's own definition files beside them.
    scratch_ = std::filesystem::temp_directory_path() /
               ("velmora-dialogs-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(scratch_);
    std::filesystem::create_directories(scratch_ / "infos");
    for (const char* dir : {"Prefabs", "SpriteAtlas", "Sprites", "Sounds"})
      std::filesystem::create_directory_symlink(std::filesystem::path(VELMORA_RESOURCES_DIR) / dir,
                                                scratch_ / dir);
    for (auto& [name, text] : infos) std::ofstream(scratch_ / "infos" / (name + ".json")) << text;
    return scratch_;
  }

  eng::Object* MakeCanvas(const std::string& tag, int order) {
    eng::Object* o = eng::CreateObject(tag);
    o->SetTag(tag);
    auto* c = o->AddComponent<eng::ui::Canvas>();
    c->SetSortingOrder(order);
    return o;
  }

  CustomDialogManager* Open(Dialog::Name id) { return DialogManager::Instance().CreateDialog(id); }

  void Step(double seconds) {
    int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) engine->Frame(kFrame);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(kFrame);
  }

  // The centre of an object's rectangle in screen pixels.
  eng::Vec2 PixelOf(eng::Object& o) {
    eng::Vec2 c[4];
    o.transform().WorldCorners(c);
    eng::Vec2 mid{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    return engine->events().world().mapping().ToScreen(mid);
  }
  // As the driver taps: pointer down, a frame, pointer up, a frame.
  void Tap(eng::Object& o) {
    Frames(1);
    eng::Vec2 p = PixelOf(o);
    engine->Input(eng::PointerDown{p.x, p.y});
    Frames(1);
    engine->Input(eng::PointerUp{p.x, p.y});
    Frames(1);
  }
  std::vector<std::string> TakeProblems() { return std::exchange(problems, {}); }

  std::unique_ptr<eng::Engine> engine;
  eng::Object* canvas = nullptr;
  eng::Object* errorCanvas = nullptr;
  std::vector<std::string> problems;
  std::vector<std::string> warnings;

 private:
  std::shared_ptr<void> log_;
  std::filesystem::path scratch_;
};
