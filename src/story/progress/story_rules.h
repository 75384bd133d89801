// The branch rules as plain functions over plain values: which level and percent an episode
// stands for, how fond ネルコ is, and which episode follows. StoryManager feeds them from the save.
#pragma once

#include <functional>

#include "story/progress/story_branch.h"

namespace story_rules {

// The choice value recorded for a branch; -1 when none.
using ChoiceOf = std::function<int(StoryBranch)>;

// Level number 1 to 7 of an episode; 0 for the endings, the specials and anything outside.
int LevelNumber(StoryBranch branch);
// 0, 30 or 60: how far into its level an episode is.
int Percent(StoryBranch branch);
// Level number to StoryLevel: 1..7 give Lv1..Lv7, 0 gives Clear, anything else None.
StoryLevel LevelOf(int levelNumber);
// 0 to 3: the level-3 to level-5 choices that leaned to ネルコ, counted only once reached.
int Favourability(StoryBranch current, const ChoiceOf& choiceOf);
// The episode that follows the current one.
StoryBranch Next(StoryBranch current, const ChoiceOf& choiceOf);
// The route episode a level-7 choice value opens from its first episode (Lv07A_0 or Lv07B_0);
// None for any other branch.
StoryBranch Level7Route(StoryBranch first, int value);
inline bool IsLevel7(StoryBranch b) {
  return ToInt(b) >= ToInt(StoryBranch::Lv07A_0) && ToInt(b) <= ToInt(StoryBranch::Lv07Bb_60);
}
inline bool IsEnding(StoryBranch b) {
  return ToInt(b) >= ToInt(StoryBranch::End1) && ToInt(b) <= ToInt(StoryBranch::End4);
}

}  // namespace story_rules
