// The desktop's rewarded-video network: a video is "loaded" while the network is reachable, and
// showing it puts RewardedVideoPanel over everything.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/http.h"
#include "engine/scene/templates.h"
#include "services/video_ads/rewarded_video_panel.h"
#include "services/video_ads/rewarded_video_sdk.h"

namespace {

// Raises its load events from inside Load, on the caller's thread; the playback events come from
// the panel.
class PanelVideoSdk final : public RewardedVideoSdk {
 public:
  // Completion runs before this returns, so AdMobManager::Setting and its first Load happen inside
  // the call.
  void Initialize(std::function<void()> completed) override {
    if (completed) completed();
  }
  void SetEvents(RewardedVideoEvents events) override { events_ = std::move(events); }
  void Load(const std::string& adUnitId) override {
    auto* http = eng::Engine::Current().platform().http;
    // Without an http service the network counts as reachable. A failed load also gives up a video
    // loaded earlier.
    if (adUnitId.empty() || (http && !http->Reachable())) {
      loaded_ = false;
      if (events_.failedToLoad) events_.failedToLoad("no fill: the network is unreachable");
      return;
    }
    loaded_ = true;
    if (events_.loaded) events_.loaded();
  }
  bool IsLoaded() const override { return loaded_; }
  void Show() override {
    if (!loaded_) return;
    // One load is good for one show; the next needs a new Load.
    loaded_ = false;
    auto* panel = eng::Templates::Instantiate<RewardedVideoPanel>(RewardedVideoPanel::kTemplate);
    // No panel means no closed event, so this failure is what ends the waiting show.
    if (!panel) {
      if (events_.failedToLoad) events_.failedToLoad("the video could not be shown");
      return;
    }
    // The panel raises opening and started in its Start, so they must be in place before that
    // runs.
    panel->onOpening = events_.opening;
    panel->onStarted = events_.started;
    panel->onRewarded = [this] {
      if (events_.rewarded) events_.rewarded("reward", 1);
    };
    panel->onClosed = events_.closed;
  }
  void SetAppVolume(float volume) override { volume_ = volume; }

 private:
  RewardedVideoEvents events_;
  bool loaded_ = false;
  float volume_ = 1;
};

}  // namespace

std::unique_ptr<RewardedVideoSdk> MakePanelVideoSdk() {
  return std::make_unique<PanelVideoSdk>();
}
