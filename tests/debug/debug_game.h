// The debug tools on the driver: the game's components and hooks, a scene with the button column
// and the episode launcher over an empty screen, a stand-in title scene for the resets to land
// on, and the local server for the scenario-export download. `debug` picks a development build
// or a release build on the production server.
#pragma once

#include <gtest/gtest.h>
#include <optional>

#include <filesystem>
#include <memory>
#include <string>

#include "backend/backend_components.h"
#include "backend/backend_hooks.h"
#include "backend/client/zarn_manager.h"
#include "backend/client/zarn_tables.h"
#include "backend/title_flow_components.h"
#include "debug/debug_components.h"
#include "engine/core/engine.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "framework/framework_components.h"
#include "framework/screens/shell_components.h"
#include "home/home_components.h"
#include "home/player/player_manager.h"
#include "main_scene_stand_ins.h"
#include "services/services_hooks.h"
#include "storage/cache/cache_file_manager.h"
#include "storage/clock/date_time_server.h"
#include "storage/storage_hooks.h"
#include "story/story_components.h"
#include "test_game.h"
#include "velmora_server/server.h"

class DebugGame {
 public:
  explicit DebugGame(bool debug, bool pixels = false)
      : debug_(debug), game(Options(debug, pixels)) {
    Boot();
  }
  ~DebugGame() {
    if (server) server->Stop();
  }

  // Taps the button whose label reads `label`: the nearest ancestor of the label that takes taps.
  void TapLabel(const std::string& label) {
    if (auto at = LabelTap(label)) {
      game.Tap(at->x, at->y);
      return;
    }
    ADD_FAILURE() << "no button labelled " << label;
  }
  // Opens the debug menu and taps its tool labelled `label`, then waits for it to open.
  void OpenTool(const std::string& label, double seconds = 0.1) {
    TapLabel("DEBUG");
    game.Step(0.1);
    TapLabel(label);
    game.Step(seconds);
  }
  // Where a tap reaches the button labelled `label`; none when it is scrolled out of reach.
  std::optional<eng::Vec2> LabelTap(const std::string& label) {
    auto look = game.Look();
    auto byId = [&look](int id) -> const drive::LookObject* {
      for (auto& o : look)
        if (o.id == id) return &o;
      return nullptr;
    };
    for (auto& o : look) {
      if (!o.text || *o.text != label) continue;
      for (const drive::LookObject* p = &o; p; p = p->parent ? byId(*p->parent) : nullptr)
        if (p->tap) return p->tap;
    }
    return std::nullopt;
  }
  bool Shows(const std::string& text) {
    for (auto& o : game.Look())
      if (o.text && *o.text == text) return true;
    return false;
  }
  std::string TextOf(const std::string& field) {
    auto o = game.Find(field);
    return o && o->text ? *o->text : std::string();
  }
  // The label of a button: the text of its child.
  std::string LabelOf(const std::string& field) {
    auto button = game.Find(field);
    if (!button) return "";
    for (auto& o : game.Look())
      if (o.parent && *o.parent == button->id && o.text) return *o.text;
    return "";
  }
  // The local server, serving the built content folder.
  void StartServer() {
    velmora_server::Options o;
    o.dataDir = game.dataDir() / "server";
    o.contentDir = std::filesystem::path(VELMORA_RESOURCES_DIR) / "ServerContent";
    server = std::make_unique<velmora_server::Server>(o);
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
    CacheFileManager::Instance().SetServer(server->BaseUrl(), "");
    StorageHooks::Get().productionBackendBase = [url = server->BaseUrl()] { return url; };
  }

 private:
  static vtest::GameOptions Options(bool debug, bool pixels) {
    vtest::GameOptions o;
    o.debug = debug;
    o.pixels = pixels;
    return o;
  }
  void Boot() {
    auto& registry = game.engine().registry();
    RegisterFrameworkComponents(registry);
    RegisterShellComponents(registry);
    RegisterServicesComponents(registry);
    RegisterBackendComponents(registry);
    RegisterTitleFlowComponents(registry);
    RegisterStoryComponents(registry);
    RegisterHomeComponents(registry);
    RegisterDebugComponents(registry);
    InstallShell();
    InstallServices();
    ConnectFrameworkToBackend();
    auto& zarn = ZarnManager::Instance();
    zarn.SetItemData(ZarnTables::LocalServerItems());
    if (!debug_) zarn.zarnConnectServer = ZarnManager::ZarnConnectServer::ProductionServer;
    DateTimeServer::ApplyZarnServerTime("2025-04-01 12:00:00");
    std::string error;
    ASSERT_TRUE(eng::Templates::Parse("Scenes/DebugStage", kStage, &error)) << error;
    vtest::ParseStandInTitle();
    eng::SceneManager::LoadScene("DebugStage");
    game.Step(0.1);
  }

  static constexpr const char* kStage = R"(<Scene>
  <Object name="RootCanvas" tag="RootCanvas" anchorMin="0 0" anchorMax="1 1" size="0 0">
    <Canvas sortingOrder="0"/>
    <Object name="Screen" anchorMin="0 0" anchorMax="1 1" size="0 0">
      <Image color="#fff4f8"/>
      <Button/>
    </Object>
  </Object>
  <Object name="UICanvas" tag="UICanvas" anchorMin="0 0" anchorMax="1 1" size="0 0">
    <Canvas sortingOrder="10"/>
    <Include template="Prefabs/Debugs/DebugTools"/>
  </Object>
  <Object name="DialogCanvas" tag="DialogCanvas" anchorMin="0 0" anchorMax="1 1" size="0 0">
    <Canvas sortingOrder="20"/>
  </Object>
  <Object name="ErrorDialogCanvas" tag="ErrorDialogCanvas" anchorMin="0 0" anchorMax="1 1" size="0 0">
    <Canvas sortingOrder="30"/>
  </Object>
  <Include template="Prefabs/Common/ConnectingCanvas"/>
</Scene>)";

  bool debug_;

 public:
  vtest::TestGame game;
  std::unique_ptr<velmora_server::Server> server;
};
