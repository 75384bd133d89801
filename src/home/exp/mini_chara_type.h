// The mini character's growth stages, and which stage each story branch shows. The member names
// key the balloon texts, the action tables, the sprite sets and the level-up table.
#pragma once

#include <string_view>

#include "engine/core/enum.h"
#include "story/progress/story_branch.h"

enum class MiniCharaType {
  None = 0,
  Lv01,
  Lv02,
  Lv03,
  Lv04,
  Lv05,
  Lv06A,
  Lv06B,
  Lv07Aa,
  Lv07Ab,
  Lv07Ba,
  Lv07Bb,
};
ENG_ENUM(MiniCharaType, None, Lv01, Lv02, Lv03, Lv04, Lv05, Lv06A, Lv06B, Lv07Aa, Lv07Ab, Lv07Ba,
         Lv07Bb)

struct MiniCharaStage {
  MiniCharaType type = MiniCharaType::None;
  std::string_view log;  // the developer's note for the stage, empty for none
  bool unknown = false;  // a special episode: logged as an error
};

// The stage of a branch.
MiniCharaStage MiniCharaStageOf(StoryBranch branch);
// The first episode of a level or of a route: its end opens the level-up dialog.
bool IsLevelOpeningBranch(StoryBranch branch);
