// The game's wiring: the embedded local server, the hooks through which the lower layers call up,
// the ciphers' keys from the settings, and the first scene.
#include "app/game_setup.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>

#include "app/play_hooks.h"
#include "backend/backend_components.h"
#include "backend/backend_hooks.h"
#include "backend/client/zarn_manager.h"
#include "backend/dialogs/zarn_error_dialog.h"
#include "backend/title_flow_components.h"
#include "debug/debug_components.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "features/collection/collection_components.h"
#include "features/games_components.h"
#include "features/quests/quest_components.h"
#include "features/shop/shop_components.h"
#include "features/shop/shop_exchange_confirm.h"
#include "framework/dialog/dialog_name.h"
#include "framework/framework_components.h"
#include "framework/framework_hooks.h"
#include "framework/messaging/message_center.h"
#include "framework/screens/shell_components.h"
#include "home/home_components.h"
#include "services/services_hooks.h"
#include "storage/crypto/aes_cryption.h"
#include "storage/save/save_manager.h"
#include "storage/storage_hooks.h"
#include "story/characters/character_components.h"
#include "story/story_components.h"
#include "velmora_server/server.h"

namespace app {
namespace {

constexpr const char* kFirstScene = "DownloadScene";

std::string Setting(const eng::JsonValue& settings, const char* table, const char* key) {
  return settings[table][key].ToString();
}

// "links.store_page": a setting by its dotted name, "" when there is none.
std::string DottedSetting(const eng::JsonValue& settings, const std::string& name) {
  // Only the first dot separates: "a.b.c" is key "b.c" in table "a". A name without a dot is
  // looked up at the top level.
  const auto dot = name.find('.');
  if (dot == std::string::npos) return settings[name].ToString();
  return settings[name.substr(0, dot)][name.substr(dot + 1)].ToString();
}

// GameSetup calls this before it prepares the first scene, so that the component types a scene can
// name are registered by then.
void RegisterComponents(eng::Engine& engine) {
  auto& registry = engine.registry();
  RegisterFrameworkComponents(registry);
  RegisterShellComponents(registry);
  RegisterServicesComponents(registry);
  RegisterBackendComponents(registry);
  RegisterTitleFlowComponents(registry);
  RegisterStoryComponents(registry);
  RegisterStoryCharacterComponents(registry);
  RegisterHomeComponents(registry);
  RegisterQuestComponents(registry);
  RegisterGamesComponents(registry);
  RegisterCollectionComponents(registry);
  RegisterShopComponents(registry);
  RegisterDebugComponents(registry);
}

// The calls that lower layers make up to higher ones, and the settings they read.
void FillHooks(const eng::JsonValue& settings, const std::string& backend,
               const std::string& content) {
  Crypt::Configure(Setting(settings, "keys", "save_key"), Setting(settings, "keys", "save_iv"));
  auto& storage = StorageHooks::Get();
  // The address is captured by value because the hook is called long after this function's
  // arguments are gone.
  storage.productionBackendBase = [backend] { return backend; };
  // The flag is read at each call, so the storage layer sees its present state rather than the one
  // at start-up.
  storage.isInheritanceReceiving = [] { return ZarnManager::Instance()._isInheritanceReceiving; };
  storage.postNotification = [](const std::string& name) {
    MessageCenter::Instance().PostNotification(nullptr, name);
  };
  storage.showRequestError = [](int code) {
    ZarnErrorDialogCreator::CreateRequestErrorDialog(code);
  };

  FrameworkHooks::Get().setting = [settings](const std::string& name) {
    return DottedSetting(settings, name);
  };
  InstallShell();
  InstallServices();

  auto& b = BackendHooks::Get().settings;
  // The production, test and local settings all get the same addresses, so whichever of them is
  // chosen, requests go to the backend that GameSetup settled on.
  b.productionBackendBase = b.testBackendBase = b.localBackendBase = backend;
  b.productionContentBase = b.testContentBase = b.localContentBase = content;
  b.aesKey = Setting(settings, "keys", "preferences_key");
  b.aesIv = Setting(settings, "keys", "preferences_iv");
  ConnectFrameworkToBackend();
  FillPlayHooks();
  InstallQuestHooks();
  InstallGamesHooks();
  InstallCollectionHooks();
  // The behaviours are indexed by the dialog name's number. The entry is filled here because the
  // framework's dialog code sits below the shop feature that supplies it.
  FrameworkHooks::Get().dialogBehaviours[static_cast<int>(Dialog::Name::ShopExchangeConfirm)] =
      ShopExchangeConfirm::Behaviour();
  // Lets the services layer run a step on ZarnManager's update without depending on the backend
  // layer itself.
  ServicesHooks::Get().subscribeOnUpdate = [](eng::Component* owner, std::function<void()> step) {
    ZarnManager::OnUpdate().Subscribe(owner, std::move(step));
  };
}

// The server answers on its own thread and reads the game's wall clock there (both clocks may
// be read from any thread), so that a request sent on the way back from the background already
// sees the time that passed; in the driver that clock is virtual.
class ServerClock : public eng::FrameSystem {
 public:
  explicit ServerClock(const eng::Clock& clock) : clock_(clock) {}
  std::chrono::system_clock::time_point Now() const {
    // WallTime is taken as seconds since the system clock's epoch, in floating point. The explicit
    // cast is needed because a floating duration does not convert to the clock's whole ticks by
    // itself; 1.5 becomes 1500 milliseconds' worth of ticks.
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(clock_.WallTime())));
  }

 private:
  const eng::Clock& clock_;
};

bool StartEmbeddedServer(GameContext& game, std::string* base, std::string* error) {
  auto& engine = game.engine;
  // The engine takes ownership of the system; the cast gets back the concrete type, whose Now the
  // server's clock option calls.
  auto& clock = static_cast<ServerClock&>(
      engine.AddSystem(std::make_unique<ServerClock>(*engine.platform().clock)));
  velmora_server::Options options;
  options.dataDir = game.options.dataDir / "server";
  options.contentDir = engine.platform().folders.resources / "ServerContent";
  options.embedded = true;
  options.clock = [&clock] { return clock.Now(); };
  auto server = std::make_shared<velmora_server::Server>(std::move(options));
  // The address is read only after a successful start. On failure base stays untouched, and the
  // server is destroyed on return because nothing else holds it.
  if (!server->Start(error)) {
    *error = "the local server did not start: " + *error;
    return false;
  }
  *base = server->BaseUrl();
  // A shared_ptr<void> made from a typed one keeps its deleter, so the Server's own destructor
  // still runs when the list is released.
  game.held.push_back(server);
  return true;
}

}  // namespace

bool GameSetup(GameContext& game, std::string* error) {
  const auto& settings = game.settings;
  // The command-line option wins over the setting, and the embedded server is started only when
  // both are empty. StartEmbeddedServer then writes its own address into backend.
  std::string backend = game.options.backend;
  if (backend.empty()) backend = Setting(settings, "backend", "production_base");
  if (backend.empty() && !StartEmbeddedServer(game, &backend, error)) return false;
  std::string content = game.options.content;
  if (content.empty()) content = Setting(settings, "backend", "content_base");
  // Comes after the backend is settled, since content falls back to it: with no option and no
  // setting for either, both addresses are the embedded server's.
  if (content.empty()) content = backend;

  RegisterComponents(game.engine);
  // A frame does not wait on the disk for its saves.
  SaveManager::Instance().SetBackgroundWrites(true);
  // Both addresses must be final here, because the hooks keep copies. It also precedes the first
  // scene, whose components may call those hooks.
  FillHooks(settings, backend, content);
  InstallDebugTools();

  // Preparing comes first because it can fail and report why; the scene is loaded only once that
  // has succeeded.
  if (!eng::Templates::PrepareScene(kFirstScene, error)) return false;
  eng::SceneManager::LoadScene(kFirstScene);
  eng::LogInfo("backend " + backend + ", content " + content);
  return true;
}

}  // namespace app
