// What the game needs of a rewarded-video ad network: initialise, load a video for an ad unit,
// show it, and the events it raises (possibly on its own thread). The desktop's stand-in plays
// RewardedVideoPanel; a phone port puts the real network behind the same interface.
#pragma once

#include <functional>
#include <memory>
#include <string>

struct RewardedVideoEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  std::function<void()> started;
  std::function<void(const std::string& type, double amount)> rewarded;
  std::function<void()> closed;
  std::function<void()> leftApplication;
};

class RewardedVideoSdk {
 public:
  virtual ~RewardedVideoSdk() = default;
  virtual void Initialize(std::function<void()> completed) = 0;
  virtual void SetEvents(RewardedVideoEvents events) = 0;
  virtual void Load(const std::string& adUnitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual void SetAppVolume(float volume) = 0;
};

// The stand-in: a video "loads" while the network is reachable and plays as a full-screen panel.
std::unique_ptr<RewardedVideoSdk> MakePanelVideoSdk();
