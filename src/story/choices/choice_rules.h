// Which answers of a choice the player may take: in a replay those chosen in an earlier play,
// in a resumed first play the one already recorded, otherwise all of them.
#pragma once

#include "story/progress/story_branch.h"

namespace choice_rules {

struct Context {
  bool isReplay = false;
  bool isDebugBuild = false;
  bool alreadyChosen = false;  // this value was taken in an earlier play
  int history = -1;            // the value recorded for the branch; -1 none
};

bool IsSelectable(const Context& c, int value);
// Whether the chosen answer rises with a heart (the earlier episodes only).
inline bool HasHeartEffect(StoryBranch b) {
  return ToInt(b) < ToInt(StoryBranch::Lv06A_60);
}

}  // namespace choice_rules
