// Drives the rewarded-video network and hands each shown video's one result (rewarded, closed
// early, failed) to the caller on the main thread, on the backend client's per-frame stream. A
// result is final only when the video has closed, so a frame between the rewarded and the closed
// event cannot turn a reward into an early close. Background loads that fail never reach the
// last show's actions; they are retried every kRetrySeconds.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "services/video_ads/rewarded_video_sdk.h"

enum class VideoAdResultType { None = 0, Failed = 1, Breake = 2, Reward = 3 };

class AdMobManager : public eng::Component {
  ENG_COMPONENT(AdMobManager, eng::Component)
  ENG_NO_FIELDS

 public:
  using Action = std::function<void()>;
  static constexpr double kRetrySeconds = 30;
  static constexpr const char* kUnitSetting = "ads.reward_video_unit_android";
  static constexpr const char* kTestUnitSetting = "ads.reward_video_unit_test";

  static AdMobManager& Instance();
  // Each wake of the main scene; the network is initialised once and set up again each time.
  void InitializeAds();
  void Setting();
  bool IsInitialize() const { return _isInitialize; }
  bool IsVideoAdPlaying() const { return _isVideoAdPlaying; }
  bool CanPlayRewardVideo() const;
  // Only when initialised and a video is loaded: keeps the actions and shows the video.
  void ShowRewardVideo(Action onAdFailedToLoad, Action onAdOpening, Action onAdStarted,
                       Action onAdRewarded, Action onAdClosed, Action onAdLeavingApplication,
                       Action onAdSkip);
  void RequestRewardBasedVideo(const Action& onAdLoaded);
  void SetRewardVideoBgmVolume();
  void RemoveBannerBack();

  // The network's events; they only store state.
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoOpened() {}
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoRewarded(const std::string& type, double amount);
  void HandleRewardBasedVideoLeftApplication() {}

  // For a phone port or a test: another network behind the same interface.
  void UseSdk(std::unique_ptr<RewardedVideoSdk> sdk);
  void Update() override;

 private:
  void HandOff();
  void StreamStep();
  std::string AdUnitId() const;

  bool _isTestMode = false;
  bool _isInitialize = false;
  std::atomic<bool> _isVideoAdPlaying{false};
  std::atomic<int> _adResultType{0};
  std::atomic<bool> _rewardEarned{false};
  std::atomic<bool> _loadFailed{false};
  // A show waits for its one result; background loads are not the caller's business.
  bool _showPending = false;
  double _retryAt = -1;
  bool _subscribed = false;
  bool _onStream = false;
  std::unique_ptr<RewardedVideoSdk> _rewardVideo;
  Action callBackAdFailedToLoad, callBackAdOpening, callBackAdStarted, callBackAdRewarded,
      callBackAdClosed, callBackAdLeavingApp, callbackAdSkip;
};

// Initialises the second video network; nothing plays through it.
class UnityAdsManager : public eng::Component {
  ENG_COMPONENT(UnityAdsManager, eng::Component)
  ENG_NO_FIELDS

 public:
  static constexpr const char* kGameIdSetting = "ads.second_network_game_id";
  static UnityAdsManager& Instance();
  void InitializeAds();
  bool UnityAdsCanPlay() const;

 private:
  bool initialized_ = false;
};
