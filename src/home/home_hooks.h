// The calls that the home makes up to the layers above it (quest notices, the collection, the
// mini-games, the shop) and across to the story's screens, declared here and filled in by the
// app's wiring. Until one is filled in, the call is logged and the home goes on without it.
#pragma once

#include <functional>
#include <string>

#include "story/progress/story_branch.h"

struct StoryPlayRequest {
  StoryBranch branch = StoryBranch::None;
  bool isReplay = false;
  float fadeTime = 2.5f, fadeWaitTime = 1.0f, fadeEndTime = 0.5f;
  std::function<void()> onStoryBeforeFadeFinish;  // the screen is black
  std::function<void()> onStoryFinished;
};

struct HomeHooks {
  // A counter that a quest watches has changed: the quest key and "Main" or "Daily".
  std::function<void(const std::string& key, const std::string& type)> questNotice;
  std::function<void()> unlockMiniChara;
  // The login roulette; `onClose` runs when it has closed (may be empty).
  std::function<void(std::function<void()> onClose)> showLoginRoulette;
  std::function<void()> showChanceTimeConfirm;
  std::function<void()> createHighLow;
  // Opens the shop on its item tab.
  std::function<void()> showShopItems;
  // The story's screens: an episode in the story player, and the prologue.
  std::function<void(StoryPlayRequest)> playStory;
  std::function<void(std::function<void()> onFinished)> playPrologue;
  // A story player is on screen.
  std::function<bool()> isStoryShown;

  static HomeHooks& Get();

  static void QuestNotice(const std::string& key, const std::string& type);
  static void UnlockMiniChara();
  static void ShowLoginRoulette(std::function<void()> onClose);
  static void ShowChanceTimeConfirm();
  static void CreateHighLow();
  static void ShowShopItems();
  // False when no story player can be made: the caller goes on as if it had finished.
  static bool PlayStory(StoryPlayRequest request);
  static void PlayPrologue(std::function<void()> onFinished);
  static bool IsStoryShown();
};
