// The backend's settings and the few calls it makes up to later layers (the home's tutorial
// flag, its reminders and music). Filled in by src/app; until then the shipped defaults apply
// and the up-calls do nothing. ConnectFrameworkToBackend hands the framework the client's
// ledger, game info and server kind.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "backend/client/zarn_types.h"

// Where the backend and the content server live, and the cipher of the stored user key. The
// app fills these from the shipped settings (and --backend / --content).
struct BackendSettings {
  std::string productionBackendBase = "https://zarn.example.com";
  std::string testBackendBase = "https://zarn-test.example.com";
  std::string localBackendBase = "http://127.0.0.1:8888";
  std::string productionContentBase = "https://cdn.example.com/velmora";
  std::string testContentBase = "https://cdn-test.example.com/velmora";
  // The local server serves the cache files itself.
  std::string localContentBase = "http://127.0.0.1:8888";
  // AES-128-CBC of the user key and transfer password: 16 ASCII letters and digits each.
  std::string aesKey = "Vm7rQ2xLp9Ka4sTe";
  std::string aesIv = "h3Nc8WzYb1Fu6RjD";
};

struct BackendHooks {
  BackendSettings settings;
  // PlayerManager::IsTutorialFinish.
  std::function<bool()> isTutorialFinish;
  // PlayerManager::SendRegularMobileNotification and SendExpTankMaxMobileNotification.
  std::function<void()> sendRegularMobileNotification;
  std::function<void()> sendExpTankMaxMobileNotification;
  // MobileNotificationManager::CancelAll; by default the device's own cancel.
  std::function<void()> cancelAllNotifications;
  // Stand-ins for tests; empty means CommonManager::TitleBack.
  std::function<void()> titleBack;
  // PlayerManager::PlayBgmHome.
  std::function<void()> playBgmHome;

  static BackendHooks& Get();
};

// Fills the framework's up-calls (item counts, game info, user key, server kind, user state)
// with the backend client's.
void ConnectFrameworkToBackend();

namespace backend {
// The hooks' calls with their defaults.
void TitleBack();
void OpenUrl(const std::string& url);
void CancelAllNotifications();
}  // namespace backend
