// The episodes and the story levels. Member names are parts of save keys and the labels that the
// ending screen and the debug tools show, so they keep their exact spelling.
#pragma once

#include "engine/core/enum.h"

enum class StoryBranch {
  None = -1,
  Prologue = 0,
  Lv01,
  tutorial,
  Lv02_0,
  Lv02_30,
  Lv02_60,
  Lv03_0,
  Lv03_30,
  Lv03_60,
  Lv04_0,
  Lv04_30,
  Lv04_60,
  Lv05_0,
  Lv05_30,
  Lv05_60,
  Lv06A_0,
  Lv06A_30,
  Lv06A_60,
  Lv06B_0,
  Lv06B_30,
  Lv06B_60,
  Lv07A_0,
  Lv07Aa_0,
  Lv07Aa_30,
  Lv07Aa_60,
  Lv07Ab_0,
  Lv07Ab_30,
  Lv07Ab_60,
  Lv07B_0,
  Lv07Ba_0,
  Lv07Ba_30,
  Lv07Ba_60,
  Lv07Bb_0,
  Lv07Bb_30,
  Lv07Bb_60,
  End1,
  End2,
  End3,
  End4,
  Special01,
  Special02,
  TutorialExpTank,
};
ENG_ENUM(StoryBranch, None, Prologue, Lv01, tutorial, Lv02_0, Lv02_30, Lv02_60, Lv03_0, Lv03_30,
         Lv03_60, Lv04_0, Lv04_30, Lv04_60, Lv05_0, Lv05_30, Lv05_60, Lv06A_0, Lv06A_30, Lv06A_60,
         Lv06B_0, Lv06B_30, Lv06B_60, Lv07A_0, Lv07Aa_0, Lv07Aa_30, Lv07Aa_60, Lv07Ab_0, Lv07Ab_30,
         Lv07Ab_60, Lv07B_0, Lv07Ba_0, Lv07Ba_30, Lv07Ba_60, Lv07Bb_0, Lv07Bb_30, Lv07Bb_60, End1,
         End2, End3, End4, Special01, Special02, TutorialExpTank)

// Every branch that can be played, in order.
inline constexpr int kStoryBranchCount = 42;

enum class StoryLevel { None = -1, Lv1 = 0, Lv2, Lv3, Lv4, Lv5, Lv6, Lv7, Clear };
ENG_ENUM(StoryLevel, None, Lv1, Lv2, Lv3, Lv4, Lv5, Lv6, Lv7, Clear)

inline constexpr int ToInt(StoryBranch b) {
  return static_cast<int>(b);
}
inline constexpr StoryBranch ToBranch(int v) {
  return static_cast<StoryBranch>(v);
}
