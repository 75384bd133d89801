// The one way the game plays a rewarded video: ask isReadyPlayMovie before offering one, then
// playMovie with the actions for a finished video, one closed early and a failure. Exactly one
// of them runs per shown video, on the main thread.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

class VideoAdManager : public eng::Component {
  ENG_COMPONENT(VideoAdManager, eng::Component)
  ENG_NO_FIELDS

 public:
  using Action = std::function<void()>;
  static VideoAdManager& Instance();
  // The network is reachable and a video is loaded.
  bool isReadyPlayMovie() const;
  // Without a loaded video only a log line; otherwise plays it. An empty `failed` logs.
  void playMovie(const std::string& placementId, Action finish, Action skip, Action failed);
  void InitUnityAds();
  void InitAds() { InitUnityAds(); }
};
