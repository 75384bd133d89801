// The backend client on a running engine over a temporary data directory: the built resources,
// the canvases that its dialogs and overlays go under, preferences in memory, a manual clock and
// an HTTP that the test picks (the real client against the local server, or a scripted one).
// Fails on any complaint (a template or sprite found nowhere) that the test did not expect.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/backend_components.h"
#include "backend/backend_hooks.h"
#include "backend/client/zarn_config.h"
#include "backend/client/zarn_manager.h"
#include "backend/dialogs/zarn_error_dialog.h"
#include "desktop/audio.h"
#include "desktop/window_images.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/framework_components.h"
#include "storage/clock/date_time_server.h"
#include "storage/save/save_manager.h"
#include "tests/support/data_dir.h"

class BackendTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    eng::SetLogEcho(false);
    // The device is in Japan, so the game clock reads as the server's times do.
    setenv("TZ", "Asia/Tokyo", 1);
    log_ = eng::SubscribeLog([this](eng::LogLevel level, std::string_view text) {
      if (level == eng::LogLevel::Complaint) complaints.emplace_back(text);
      lines.emplace_back(text);
    });
    root = vtest::TestDataDir("backend");
  }
  void TearDown() override {
    engine.reset();
    log_.reset();
    std::filesystem::remove_all(root);
    for (const std::string& c : complaints) ADD_FAILURE() << "unexpected complaint: " << c;
  }

  // Builds the game's engine on `http` with the scene the client's dialogs need, and the client
  // configured for the local server at `backendBase`.
  void Start(eng::Http& http, const std::string& backendBase,
             ZarnManager::ZarnUserIDIssue issue = ZarnManager::ZarnUserIDIssue::Yes) {
    eng::Platform p;
    p.http = &http;
    p.services = services;
    if (!audio) audio = desk::OpenAudio(nullptr, true);
    p.audio = audio.get();
    p.preferences = &prefs;
    p.clock = clock;
    p.graphics = graphics;
    p.images = &images;
    vtest::PlaceDevice(p, root);
    p.folders.resources = VELMORA_RESOURCES_DIR;
    engine = std::make_unique<eng::Engine>(p);
    RegisterFrameworkComponents(engine->registry());
    RegisterBackendComponents(engine->registry());
    BackendHooks::Get().settings.localBackendBase = backendBase;
    BackendHooks::Get().titleBack = [this] { ++titleBacks; };
    ConnectFrameworkToBackend();
    MakeCanvas("UICanvas", 5);
    dialogCanvas = MakeCanvas("DialogCanvas", 10);
    errorCanvas = MakeCanvas("ErrorDialogCanvas", 20);
    eng::Templates::Instantiate("Prefabs/Common/ConnectingCanvas");
    eng::Object* config = eng::CreateObject("ZarnConfig");
    config->SetActive(false);
    config->AddComponent<ZarnConfig>()->zarnUserIDIssue = issue;
    config->SetActive(true);
    client = &ZarnManager::Instance();
    // A first second passes, so that the clock's own tick has written what it writes.
    Frames(65);
  }

  eng::Object* MakeCanvas(const std::string& tag, int order) {
    eng::Object* o = eng::CreateObject(tag);
    o->SetTag(tag);
    o->AddComponent<eng::ui::Canvas>()->SetSortingOrder(order);
    return o;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(kFrame);
  }

  // The connection-error and state dialogs on the error canvas, as (title, message).
  std::vector<std::pair<std::string, std::string>> ErrorDialogs() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (eng::Object* child : errorCanvas->children())
      if (auto* d = child->GetComponent<ZarnErrorDialog>(); d && !child->destroyed())
        out.emplace_back(d->_txtTitle ? d->_txtTitle->text() : "",
                         d->_txtMessage ? d->_txtMessage->text() : "");
    return out;
  }
  // The generic dialogs open on the dialog canvas, by id.
  std::vector<Dialog::Name> Dialogs() const {
    std::vector<Dialog::Name> out;
    for (eng::Object* child : dialogCanvas->children())
      if (auto* d = child->GetComponent<CustomDialogManager>(); d && !child->destroyed())
        out.push_back(d->DialogName());
    return out;
  }
  std::string Player(const std::string& key) const {
    return SaveManager::Instance().GetString(SaveKey::SaveFileName::player, key, "");
  }

  vtest::MemoryPreferences prefs;
  std::unique_ptr<eng::AudioDevice> audio;
  desk::SdlImageDecoder images;
  eng::Clock* clock = nullptr;
  eng::GraphicsDevice* graphics = nullptr;
  // The phone's services; none unless a test sets them before Start.
  eng::DeviceServices* services = nullptr;
  std::filesystem::path root;
  std::unique_ptr<eng::Engine> engine;
  ZarnManager* client = nullptr;
  eng::Object* dialogCanvas = nullptr;
  eng::Object* errorCanvas = nullptr;
  int titleBacks = 0;
  std::vector<std::string> complaints, lines;

 private:
  std::shared_ptr<void> log_;
};
