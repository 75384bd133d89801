#include "backend/backend_hooks.h"

#include "backend/client/zarn_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

BackendHooks& BackendHooks::Get() {
  return eng::Engine::Current().Global<BackendHooks>();
}

namespace backend {

void TitleBack() {
  auto& hooks = BackendHooks::Get();
  if (hooks.titleBack) {
    hooks.titleBack();
    return;
  }
  eng::SceneManager::LoadScene("ZarnTitleScene");
}

void OpenUrl(const std::string& url) {
  // The browser gets web addresses only.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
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
  if (auto* services = eng::Engine::Current().platform().services)
    services->CancelAllNotifications();
}

}  // namespace backend
