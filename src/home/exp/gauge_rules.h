// The EXP gauge's arithmetic: the EXP each level needs, where an update of the gauge stops (the
// marks at 0.3 and 0.65 of a level and its end each open an episode), the target its text counts
// towards, and the EXP a level-up carries into the next level. Plain values in, plain values out.
#pragma once

#include <array>
#include <string>

#include "story/progress/story_branch.h"

// EXP needed per level, Lv1 to Clear.
inline constexpr std::array<int, 8> kExpToLevelUp{36, 600, 940, 1300, 1680, 2180, 2880, 0};
// The marks in the middle of a level. Kept in single precision like the saved fill, so that a
// fill saved at a mark compares equal to it and does not pass it a second time.
inline constexpr std::array<float, 2> kGaugeMarks{0.3f, 0.65f};
// A gain smaller than this share of a level is drawn at once, without the fill's tween.
inline constexpr float kGaugeInstantGain = 0.01f;

int LevelExpMax(StoryLevel level);

struct GaugePlan {
  bool clear = false;     // the story is over: a full gauge reading "MAX"
  bool queue = false;     // the gauge stops at a mark or the level's end: the next episode opens
  bool levelUp = false;   // the level is full: the surplus carries into the next level
  float fill = 0;         // where the gauge comes to rest
  float numerator = 0;    // the EXP its text shows at rest
  float denominator = 0;  // the target its text counts towards
  bool instant = false;   // drawn at once rather than tweened
};

// One update of the gauge standing at `fill`, with `exp` gathered in `level`.
GaugePlan PlanGauge(float fill, int exp, StoryLevel level);

// The text under the gauge: "180/180".
std::string ExpCountText(float numerator, float denominator);

// The EXP kept after a level-up: the surplus over the level's amount, never negative.
int CarryExp(int exp, StoryLevel level);
