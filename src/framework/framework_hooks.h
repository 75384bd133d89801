// The calls that the screens and common services make up to later layers: the backend client's
// item ledger, game info and server kind, the player record's name, the daily-quest reset and the
// share quest, and the analytics and video-ad services. Filled in by src/app (and, for the
// services, by InstallServices). Until then the framework works on its own: items are counted in
// memory, the name lives in the player file, and nothing is reported.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "framework/app_services/zarn_item.h"

struct FrameworkUpcalls {
  // ZarnManager's local item ledger.
  std::function<int(Zarn::Item)> getItemCount;
  std::function<void(Zarn::Item, int)> addItemCount;
  std::function<void(Zarn::Item, int)> minusItemCount;  // only when that many are held
  // ZarnManager::GetGame entries ("name", "privacy_policy"); empty when the info is missing.
  std::function<std::string(const std::string& key)> gameInfo;
  std::function<std::string()> userKey;
  // ZarnManager's server kind (None 0, ProductionServer 1, TestServer 2, LocalhostServer 3) and
  // client-user state (USER_DEBUG_MODE 3).
  std::function<int()> serverKind;
  std::function<int()> clientUserState;
  // PlayerManager::Name and PlayerManager::SaveName.
  std::function<std::string()> playerName;
  std::function<void(const std::string&)> savePlayerName;
  // QuestManager::InitDailyQuest; QuestNoticeManager::Add(QuestKey::ShareCount, QuestType::Main).
  std::function<void()> initDailyQuest;
  std::function<void()> reportShareQuest;
  // AnalyzeSendManager::SendLogin, SendItemUse, SendGoToOfficialTwitter;
  // AdMobManager::InitializeAds.
  std::function<void()> sendLogin;
  std::function<void(Zarn::Item, int)> sendItemUse;
  std::function<void()> sendGoToOfficialTwitter;
  std::function<void()> initializeAds;
  // The app's settings by dotted name ("links.store_android"); empty when there is none.
  std::function<std::string(const std::string& name)> setting;
  // The scene that the way back to the title loads.
  std::string titleSceneName = "ZarnTitleScene";

  static FrameworkUpcalls& Get();
  // The setting, or `fallback` when the app has none.
  static std::string Setting(const std::string& name, const std::string& fallback);
};
