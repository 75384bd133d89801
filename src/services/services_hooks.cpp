/*
 * Connects the framework's up-calls to the service adapters and gives those adapters their
 * settings. InstallServices fills the framework's shared FrameworkUpcalls object with small
 * forwarding functions, while Setting goes the other way and asks that framework for a value. The
 * ServicesHooks object is shared through the engine's globals.
 */
#include "services/services_hooks.h"

#include "engine/core/engine.h"
#include "engine/scene/registry.h"
#include "framework/framework_hooks.h"
#include "services/analytics/analyze_send_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/video_ads/ad_mob_manager.h"
#include "services/video_ads/rewarded_video_panel.h"
#include "services/video_ads/video_ad_manager.h"

ServicesHooks& ServicesHooks::Get() {
  return eng::Engine::Current().Global<ServicesHooks>();
}

std::string ServicesHooks::Setting(std::string_view name, std::string_view fallback) {
  return FrameworkUpcalls::Setting(std::string(name), std::string(fallback));
}

void RegisterServicesComponents(eng::ComponentRegistry& registry) {
  registry.Add<AnalyzeSendManager>();
  registry.Add<FirebaseManager>();
  registry.Add<AdMobManager>();
  registry.Add<VideoAdManager>();
  registry.Add<UnityAdsManager>();
  registry.Add<RewardedVideoPanel>();
}

// Installing only stores functions. AdMobManager::Instance is first asked for inside
// initializeAds, so wiring the services does not yet start the video SDK.
void InstallServices() {
  auto& up = FrameworkUpcalls::Get();
  up.sendLogin = [] { AnalyzeSendManager::SendLogin(); };
  up.sendItemUse = [](Zarn::Item item, int count) { AnalyzeSendManager::SendItemUse(item, count); };
  up.sendGoToOfficialTwitter = [] { AnalyzeSendManager::SendGoToOfficialTwitter(); };
  up.initializeAds = [] { AdMobManager::Instance().InitializeAds(); };
}
