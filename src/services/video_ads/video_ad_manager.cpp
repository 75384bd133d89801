/*
 * Checks that a video can be played and passes the caller's actions on to AdMobManager, which
 * keeps them until the result is known. It holds no state of its own.
 */
#include "services/video_ads/video_ad_manager.h"

#include "engine/core/log.h"
#include "engine/scene/singleton.h"
#include "framework/app_services/common_manager.h"
#include "services/video_ads/ad_mob_manager.h"

VideoAdManager& VideoAdManager::Instance() {
  return eng::Singleton<VideoAdManager>::Instance(/*persistent=*/true);
}

bool VideoAdManager::isReadyPlayMovie() const {
  if (!CommonManager::IsNetworkConnecting()) return false;
  const bool ready = AdMobManager::Instance().CanPlayRewardVideo();
  eng::LogInfo(ready ? "動画広告: 再生できます" : "動画広告: まだ再生できません");
  return ready;
}

void VideoAdManager::playMovie(const std::string&, Action finish, Action skip, Action failed) {
  auto& ads = AdMobManager::Instance();
  if (!ads.CanPlayRewardVideo()) {
    eng::LogInfo("動画広告: 再生できる動画がありません");
    return;
  }
  if (!failed) failed = [] { eng::LogInfo("動画広告: 再生に失敗しました"); };
  // By position: failed is first, finish fourth and skip last. The empty slots are opening,
  // started, closed and leaving the app.
  ads.ShowRewardVideo(std::move(failed), {}, {}, std::move(finish), {}, {}, std::move(skip));
}

void VideoAdManager::InitUnityAds() {
  auto& second = UnityAdsManager::Instance();
  // UnityAdsCanPlay is always false, so InitializeAds is called each time and its own flag stops
  // the repeat.
  if (!second.UnityAdsCanPlay()) second.InitializeAds();
}
