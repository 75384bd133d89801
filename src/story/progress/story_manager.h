// The keeper of the player's place in the story: the current and home episode, the home gauge,
// the interrupted episode, unlocks, choices, read chapters and the ending flags, all in the story
// save file; and the story retry back to the start of level 2.
#pragma once

#include <string>
#include <vector>

#include "engine/core/observable.h"
#include "engine/scene/component.h"
#include "story/progress/story_branch.h"

class StoryManager : public eng::Component {
  ENG_COMPONENT(StoryManager, eng::Component)
  ENG_NO_FIELDS

 public:
  static StoryManager& Instance();
  void Initialized();

  static StoryBranch GetNowStoryBranch();
  static void SaveNowStoryBranch(StoryBranch branch);
  static void UpdateStoryBranch(StoryBranch branch);
  static StoryLevel GetNowStoryLevel();
  static eng::ObservableValue<StoryLevel>& NowStoryLevelProperty();

  static StoryBranch GetHomeStoryBranch();
  static void SaveHomeStoryBranch(StoryBranch branch);
  static eng::ObservableValue<StoryBranch>& GetHomeStoryBranchProperty();

  static bool IsUnlockStory(StoryBranch branch);
  static void SaveUnlockStory(StoryBranch branch, bool unlocked);
  static bool IsStoryAllClear();

  static int GetChoiceHistory(StoryBranch branch);
  static void SaveChoiceHistory(StoryBranch branch, int value);
  static int GetNowFavorabilityRate();
  static bool IsAlreadyChoice(StoryBranch branch, int value);
  static void SaveIsAlreadyChoice(StoryBranch branch, int value, bool taken);

  static bool IsAlreadyReadChapter(StoryBranch branch, int chapter);
  static void SaveIsAlreadyReadChapter(StoryBranch branch, int chapter, bool read);

  static bool IsAlreadyShowEndResult(StoryBranch branch);
  static void SaveIsAlreadyShowEndResultg(StoryBranch branch, bool shown);
  static std::vector<StoryBranch> GetIsNotShowEndResultList();
  static bool IsAlreadyShareEnding(StoryBranch branch);
  static void SaveIsAlreadySharedEnding(StoryBranch branch, bool shared);

  static float GetExpGaugeAmount();
  static void SaveExpGaugeAmount(float amount);
  static StoryBranch GetInterruptionStoryBranch();
  static void SaveInterruptionStoryBranch(StoryBranch branch);
  static void ResetInterruptionStoryBranch();

  static int GetStoryBranchToStoryLevel(StoryBranch branch);
  static int GetStoryBranchToStoryLevelPercent(StoryBranch branch);
  static std::string GetCurrentTitle();
  static StoryBranch GetNextStoryBranch();
  // The episode that follows `from` by the saved choices, wherever the current branch stands.
  static StoryBranch GetNextStoryBranch(StoryBranch from);
  static void StoryRetry();

  // The part of a save key that names a branch: its member name, or its number outside the enum.
  static std::string BranchKey(StoryBranch branch);

 private:
  eng::ObservableValue<StoryLevel> _nowStoryLevel{StoryLevel::Lv1};
  eng::ObservableValue<StoryBranch> _homeStoryBranch{StoryBranch::Prologue};
};
