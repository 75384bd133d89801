// The calls that the story makes up to the layers above it (the player record, EXP, the
// collection, quest notices, the home screen and the screen change of a retry), declared here and
// filled in by the app's wiring. Until they are filled in the story plays on its own: the heroine
// is called ハルネ, counters and unlocks go nowhere.
#pragma once

#include <functional>
#include <string>

#include "story/progress/story_branch.h"

struct StoryHooks {
  // The player's name as entered.
  std::function<std::string()> playerName;
  std::function<void(int)> addStoryClearCount;
  std::function<void(int)> addRetryCount;
  std::function<int()> storyClearCount;
  std::function<void()> playBgmHome;
  // Resets the EXP of the level (`ExpManager::ResetExp(true)`).
  std::function<void()> resetExp;
  std::function<void(StoryBranch)> unlockStill;
  std::function<void()> unlockMiniChara;
  // The home screen ends its tutorial, or offers the story reset (the flag clears its once-only
  // mark).
  std::function<void()> endTutorial;
  std::function<void(bool)> showStoryResetDialog;
  // Changes to the home screen with a fade of `seconds`, reloading the main scene; `atMiddle`
  // runs while the screen is black.
  std::function<void(float seconds, std::function<void()> atMiddle)> reloadHome;

  // Analytics: the story retry, and a clear with its tracker token name and ending number.
  std::function<void()> sendStoryRetry;
  std::function<void(const std::string& token, int value)> sendProgressStoryClear;

  // The ending's follow-ups: the share sheet (`done` runs once it has been shown), the fever
  // megaphone given for a share and its received dialog, the store page, the support mail and
  // the review analytics ("ShowReviewDialog", "MoveReviewPage").
  std::function<void(const std::string& text, const std::string& picture,
                     std::function<void()> done)>
      shareToSNS;
  std::function<void(int count)> addFeverMegaphone;
  std::function<void(int count)> showFeverMegaphoneGetDialog;
  std::function<void()> openStorePage;
  std::function<void()> openMailer;
  std::function<void(const std::string& event)> sendEvent;

  static StoryHooks& Get();

  // The same calls with their stand-ins, so callers need not test each hook.
  // CommonManager::IsDebugBuild, through the framework's switch.
  static bool IsDebugBuild();
  static void PlaySEOneShot(const std::string& path);
  static std::string PlayerName();
  static void AddStoryClearCount(int n);
  static void AddRetryCount(int n);
  static int StoryClearCount();
  static void PlayBgmHome();
  static void ResetExp();
  static void UnlockStill(StoryBranch branch);
  static void UnlockMiniChara();
  static void EndTutorial();
  static void ShowStoryResetDialog(bool clearFlag);
  static void SendStoryRetry();
  static void SendProgressStoryClear(const std::string& token, int value);
  static void ShareToSNS(const std::string& text, const std::string& picture,
                         std::function<void()> done);
  static void AddFeverMegaphone(int count);
  static void ShowFeverMegaphoneGetDialog(int count);
  static void OpenStorePage();
  static void OpenMailer();
  static void SendEvent(const std::string& event);
  static void ReloadHome(float seconds, std::function<void()> atMiddle);
};
