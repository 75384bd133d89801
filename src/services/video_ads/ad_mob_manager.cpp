/*
 * Loads, shows and settles one rewarded video at a time. InitializeAds makes sure there is an SDK
 * and leads to Setting, which requests a video and ties StreamStep to a frame source.
 * ShowRewardVideo stores the caller's actions and starts the video; the SDK's events then leave
 * flags behind, and StreamStep turns those into a HandOff or a timed new load. While _showPending
 * is set, a load failure counts as the result of that show.
 */
#include "services/video_ads/ad_mob_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/singleton.h"
#include "engine/ui/canvas.h"
#include "framework/common/constant.h"
#include "services/services_hooks.h"

AdMobManager& AdMobManager::Instance() {
  return eng::Singleton<AdMobManager>::Instance(/*persistent=*/true);
}

// The handlers capture this object and are set before Initialize or Load is called, so an SDK that
// reports from inside those calls already finds them.
void AdMobManager::UseSdk(std::unique_ptr<RewardedVideoSdk> sdk) {
  _rewardVideo = std::move(sdk);
  RewardedVideoEvents e;
  e.loaded = [this] { HandleRewardBasedVideoLoaded(); };
  e.failedToLoad = [this](const std::string& m) { HandleRewardBasedVideoFailedToLoad(m); };
  e.opening = [this] { HandleRewardBasedVideoOpened(); };
  e.started = [this] { HandleRewardBasedVideoStarted(); };
  e.rewarded = [this](const std::string& t, double a) { HandleRewardBasedVideoRewarded(t, a); };
  e.closed = [this] { HandleRewardBasedVideoClosed(); };
  e.leftApplication = [this] { HandleRewardBasedVideoLeftApplication(); };
  _rewardVideo->SetEvents(std::move(e));
}

void AdMobManager::InitializeAds() {
  _isTestMode = false;
  if (_isInitialize) {
    Setting();
    return;
  }
  // An SDK given through UseSdk beforehand is kept; the panel is only the default.
  if (!_rewardVideo) UseSdk(MakePanelVideoSdk());
  // _isInitialize turns true in Setting, so until the SDK reports completion CanPlayRewardVideo
  // stays false and StreamStep does nothing.
  _rewardVideo->Initialize([this] { Setting(); });
}

void AdMobManager::Setting() {
  _isInitialize = true;
  SetRewardVideoBgmVolume();
  // No load is started during a show: if it failed, HandleRewardBasedVideoFailedToLoad would
  // record Failed as the result of the video on screen.
  if (!_rewardVideo->IsLoaded() && !_showPending) RequestRewardBasedVideo({});
  // One subscription for the whole run, however often the main scene wakes.
  if (!_subscribed) {
    // The flag is set even when there is no hook, so subscribeOnUpdate has to be filled before the
    // first Setting; otherwise Update goes on driving StreamStep.
    _subscribed = true;
    if (auto& subscribe = ServicesHooks::Get().subscribeOnUpdate) {
      _onStream = true;
      subscribe(this, [this] { StreamStep(); });
    }
  }
  RemoveBannerBack();
}

std::string AdMobManager::AdUnitId() const {
  return _isTestMode
             ? ServicesHooks::Setting(kTestUnitSetting, "example-test-unit")
             : ServicesHooks::Setting(kUnitSetting, Constant::AdUnitID_RewardVideo_Android());
}

bool AdMobManager::CanPlayRewardVideo() const {
  return _isInitialize && _rewardVideo && _rewardVideo->IsLoaded();
}

void AdMobManager::ShowRewardVideo(Action onAdFailedToLoad, Action onAdOpening, Action onAdStarted,
                                   Action onAdRewarded, Action onAdClosed,
                                   Action onAdLeavingApplication, Action onAdSkip) {
  // A second call during a show returns here, before it can overwrite the actions the first caller
  // is waiting for.
  if (!CanPlayRewardVideo() || _showPending) return;
  callBackAdFailedToLoad = std::move(onAdFailedToLoad);
  callBackAdOpening = std::move(onAdOpening);
  callBackAdStarted = std::move(onAdStarted);
  callBackAdRewarded = std::move(onAdRewarded);
  callBackAdClosed = std::move(onAdClosed);
  callBackAdLeavingApp = std::move(onAdLeavingApplication);
  callbackAdSkip = std::move(onAdSkip);
  _adResultType = static_cast<int>(VideoAdResultType::None);
  _rewardEarned = false;
  // Must be set before Show, which may report failure before it returns. The panel SDK does so
  // when it gets no panel, and without the flag that failure would pass for a background one and
  // reach no action.
  _showPending = true;
  _rewardVideo->Show();
}

void AdMobManager::RequestRewardBasedVideo(const Action& /*onAdLoaded*/) {
  // Drops any planned retry. A time left in the past would make StreamStep request again on every
  // frame until a video is loaded.
  _retryAt = -1;
  _rewardVideo->Load(AdUnitId());
}

void AdMobManager::SetRewardVideoBgmVolume() {
  _rewardVideo->SetAppVolume(Constant::RewardVideoBgmVolume);
}

void AdMobManager::RemoveBannerBack() {
  eng::Object* back = eng::SceneManager::FindWithTag("BannerBack");
  if (!back) return;
  eng::Tween(this, back->transform().AnchorPosY(0, eng::Seconds(0.5f)));
  if (auto* group = back->GetComponent<eng::ui::CanvasGroup>()) group->SetAlpha(0);
}

void AdMobManager::HandleRewardBasedVideoLoaded() {
  eng::LogInfo("動画広告の読み込み完了");
}

void AdMobManager::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  eng::LogInfo("動画広告の読み込み失敗: " + message);
  _isVideoAdPlaying = false;
  _loadFailed = true;
  // With no show waiting the result stays None, so a failed background load leads to a retry and
  // not to a HandOff.
  if (_showPending) _adResultType = static_cast<int>(VideoAdResultType::Failed);
}

void AdMobManager::HandleRewardBasedVideoStarted() {
  eng::LogInfo("動画広告の再生開始");
  _isVideoAdPlaying = true;
}

void AdMobManager::HandleRewardBasedVideoRewarded(const std::string& type, double amount) {
  eng::LogInfo("動画広告の報酬: " + type + " " + std::to_string(amount));
  // The reward is only noted here. A StreamStep before the close still sees result 0 and waits;
  // the close then stores 3, and the next step hands off the reward.
  _rewardEarned = true;
}

void AdMobManager::HandleRewardBasedVideoClosed() {
  if (_rewardEarned) {
    eng::LogInfo("動画広告を最後まで見て閉じた");
    _adResultType = static_cast<int>(VideoAdResultType::Reward);
  } else {
    eng::LogInfo("動画広告を途中で閉じた");
    _adResultType = static_cast<int>(VideoAdResultType::Breake);
  }
  _isVideoAdPlaying = false;
}

void AdMobManager::Update() {
  // Update and the stream exclude each other, so StreamStep has one driver at a time.
  if (!_onStream) StreamStep();
}

void AdMobManager::StreamStep() {
  if (!_isInitialize) return;
  if (_showPending && _adResultType != static_cast<int>(VideoAdResultType::None)) HandOff();
  // A failed background load is tried again at a modest pace, not every frame.
  if (_loadFailed && !_showPending) {
    _loadFailed = false;
    // Unscaled time keeps the retry going while the game's time scale is 0. A failure seen at 100
    // s is requested again from 130 s on.
    _retryAt = eng::Time::unscaledTime() + kRetrySeconds;
  }
  if (_retryAt >= 0 && eng::Time::unscaledTime() >= _retryAt && !_rewardVideo->IsLoaded())
    RequestRewardBasedVideo({});
}

void AdMobManager::HandOff() {
  // Reading and resetting in one exchange keeps the next step from handing off the same result
  // again.
  const auto result = static_cast<VideoAdResultType>(_adResultType.exchange(0));
  _showPending = false;
  // The actions are this show's alone; take them so that nothing can run them twice.
  Action rewarded = std::move(callBackAdRewarded), skip = std::move(callbackAdSkip),
         failed = std::move(callBackAdFailedToLoad), closed = std::move(callBackAdClosed);
  callBackAdOpening = callBackAdStarted = callBackAdLeavingApp = {};
  if (result == VideoAdResultType::Reward && rewarded) rewarded();
  if (result == VideoAdResultType::Breake && skip) skip();
  if (result == VideoAdResultType::Failed && failed) failed();
  // Runs after the action of the result, whichever it was, a failure included.
  if (closed) closed();
  // A failed show has set this flag too. It is cleared before the request, not after, because a
  // load that fails at once sets it again, and StreamStep then plans the retry in the same step.
  _loadFailed = false;
  if (!_rewardVideo->IsLoaded()) RequestRewardBasedVideo({});
}

UnityAdsManager& UnityAdsManager::Instance() {
  return eng::Singleton<UnityAdsManager>::Instance(/*persistent=*/true);
}

void UnityAdsManager::InitializeAds() {
  if (initialized_) {
    eng::LogInfo("二つ目の動画広告: 初期化済み");
    return;
  }
  // Later calls stop at this flag. Beyond setting it, the method only logs the configured id.
  initialized_ = true;
  eng::LogInfo("二つ目の動画広告を初期化: " + ServicesHooks::Setting(kGameIdSetting, "0000000"));
}

// Nothing is ever played through the second network.
bool UnityAdsManager::UnityAdsCanPlay() const {
  return false;
}
