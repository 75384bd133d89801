#include "story/progress/story_rules.h"

#include <array>

namespace story_rules {
namespace {

using B = StoryBranch;

struct Row {
  int level;
  int percent;
};

// Indexed by branch value 0..38.
constexpr std::array<Row, 39> kRows = {{
    {1, 0}, {1, 0},  {1, 0},                                       // Prologue, Lv01, tutorial
    {2, 0}, {2, 30}, {2, 60}, {3, 0},  {3, 30}, {3, 60},           // Lv02, Lv03
    {4, 0}, {4, 30}, {4, 60}, {5, 0},  {5, 30}, {5, 60},           // Lv04, Lv05
    {6, 0}, {6, 30}, {6, 60}, {6, 0},  {6, 30}, {6, 60},           // Lv06A, Lv06B
    {7, 0}, {7, 0},  {7, 30}, {7, 60}, {7, 0},  {7, 30}, {7, 60},  // Lv07A, Aa, Ab
    {7, 0}, {7, 0},  {7, 30}, {7, 60}, {7, 0},  {7, 30}, {7, 60},  // Lv07B, Ba, Bb
    {0, 0}, {0, 0},  {0, 0},  {0, 0},                              // End1..End4
}};

// Where the plain "following member" rule does not hold.
struct Jump {
  B from;
  B to;
};
constexpr std::array<Jump, 7> kJumps = {{
    {B::None, B::Prologue},
    {B::Lv06A_60, B::Lv07A_0},
    {B::Lv06B_60, B::Lv07B_0},
    {B::Lv07Aa_60, B::End1},
    {B::Lv07Ab_60, B::End2},
    {B::Lv07Ba_60, B::End3},
    {B::Lv07Bb_60, B::End4},
}};

// The three choices that may lean to ネルコ, each counted once the story has reached it.
constexpr std::array<B, 3> kFavourChoices = {B::Lv03_0, B::Lv04_0, B::Lv05_0};

}  // namespace

int LevelNumber(StoryBranch branch) {
  const int v = ToInt(branch);
  return v >= 0 && v < static_cast<int>(kRows.size()) ? kRows[v].level : 0;
}

int Percent(StoryBranch branch) {
  const int v = ToInt(branch);
  return v >= 0 && v < static_cast<int>(kRows.size()) ? kRows[v].percent : 0;
}

StoryLevel LevelOf(int levelNumber) {
  if (levelNumber == 0) return StoryLevel::Clear;
  if (levelNumber >= 1 && levelNumber <= 7) return static_cast<StoryLevel>(levelNumber - 1);
  return StoryLevel::None;
}

int Favourability(StoryBranch current, const ChoiceOf& choiceOf) {
  int rate = 0;
  for (B choice : kFavourChoices)
    if (ToInt(current) >= ToInt(choice) && choiceOf(choice) == 1) ++rate;
  return rate;
}

StoryBranch Level7Route(StoryBranch first, int value) {
  if (first == B::Lv07A_0) return value == 1 ? B::Lv07Aa_0 : B::Lv07Ab_0;
  if (first == B::Lv07B_0) return value == 1 ? B::Lv07Ba_0 : B::Lv07Bb_0;
  return B::None;
}

StoryBranch Next(StoryBranch current, const ChoiceOf& choiceOf) {
  for (const Jump& j : kJumps)
    if (j.from == current) return j.to;
  switch (current) {
    case B::Lv05_60:
      return Favourability(current, choiceOf) < 2 ? B::Lv06B_0 : B::Lv06A_0;
    case B::Lv07A_0:
    case B::Lv07B_0:
      return Level7Route(current, choiceOf(current));
    default:
      break;
  }
  // Endings, specials, the tank tutorial and anything outside stay where they are.
  if (ToInt(current) >= ToInt(B::End1) || ToInt(current) < 0) return current;
  return ToBranch(ToInt(current) + 1);
}

}  // namespace story_rules
