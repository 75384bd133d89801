/*
 * Joins the backend to the layers around it in both directions. ConnectFrameworkToBackend fills
 * the framework's table with calls into ZarnManager, which is looked up at each call. TitleBack
 * and CancelAllNotifications go the other way: they use a hook when one is set and otherwise a
 * default.
 */
#include "backend/backend_hooks.h"

#include "backend/client/zarn_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "framework/app_services/common_manager.h"
#include "framework/framework_hooks.h"

// Found through the current engine, so there must be one before hooks are filled or called.
BackendHooks& BackendHooks::Get() {
  return eng::Engine::Current().Global<BackendHooks>();
}

void ConnectFrameworkToBackend() {
  auto& up = FrameworkHooks::Get();
  up.getItemCount = [](Zarn::Item i) { return ZarnManager::Instance().GetItemCount(i); };
  up.addItemCount = [](Zarn::Item i, int n) {
    ZarnManager::Instance().AddItemCount(static_cast<int>(i), n);
  };
  up.minusItemCount = [](Zarn::Item i, int n) {
    ZarnManager::Instance().MinusItemCount(static_cast<int>(i), n);
  };
  up.gameInfo = [](const std::string& key) {
    auto& client = ZarnManager::Instance();
    // Before the game info has arrived, a key reads as an empty string.
    return client.HasGame() ? client.GetGame()[key].ToString() : std::string();
  };
  up.userKey = [] { return ZarnManager::Instance().GetUserKey(); };
  up.serverKind = [] { return static_cast<int>(ZarnManager::Instance().zarnConnectServer); };
  up.clientUserState = [] { return ZarnManager::Instance()._clientUserState; };
}

namespace backend {

void TitleBack() {
  auto& hooks = BackendHooks::Get();
  if (hooks.titleBack) {
    hooks.titleBack();
    return;
  }
  CommonManager::TitleBack();
}

void OpenUrl(const std::string& url) {
  // The browser gets web addresses only.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    // The prefix must stand at the very start and in lower case, so an address beginning with
    // HTTPS: in capitals ends up here as well.
    eng::LogWarning("開けないURL: " + url);
    return;
  }
  if (auto* services = eng::Engine::Current().platform().services) services->OpenUrl(url);
}

void CancelAllNotifications() {
  auto& hooks = BackendHooks::Get();
  if (hooks.cancelAllNotifications) {
    hooks.cancelAllNotifications();
    return;
  }
  // No hook is set, so the device's own cancel is used if the platform has services.
  if (auto* services = eng::Engine::Current().platform().services)
    services->CancelAllNotifications();
}

}  // namespace backend
