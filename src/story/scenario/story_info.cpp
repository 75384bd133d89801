/*
 * Turns a branch into a story file and chapter through one fixed table; PravikManager walks it to
 * decide which files to load, and PrologueScreen uses it to find its cells.
 */
#include "story/scenario/story_info.h"

#include <array>

namespace {

struct Entry {
  // A row left out would still compile and leave a null pointer in the last entry.
  const char* file;
  // Chapters may jump within a file, as Lv03 goes 0, 4, 5.
  int chapter;
};

// Indexed by branch value 0..41. Branches of one file stay together: the loader relies on it.
constexpr std::array<Entry, kStoryBranchCount> kTable = {{
    {"Prologue", 0},  {"Lv01", 0},      {"tutorial", 0},                //
    {"Lv02", 0},      {"Lv02", 1},      {"Lv02", 2},                    //
    {"Lv03", 0},      {"Lv03", 4},      {"Lv03", 5},                    //
    {"Lv04", 0},      {"Lv04", 4},      {"Lv04", 5},                    //
    {"Lv05", 0},      {"Lv05", 4},      {"Lv05", 5},                    //
    {"Lv06a", 0},     {"Lv06a", 1},     {"Lv06a", 2},                   //
    {"Lv06b", 0},     {"Lv06b", 1},     {"Lv06b", 2},                   //
    {"Lv07a", 0},     {"Lv07a", 1},     {"Lv07a", 2},    {"Lv07a", 3},  //
    {"Lv07a", 4},     {"Lv07a", 5},     {"Lv07a", 6},                   //
    {"Lv07b", 0},     {"Lv07b", 1},     {"Lv07b", 2},    {"Lv07b", 3},  //
    {"Lv07b", 4},     {"Lv07b", 5},     {"Lv07b", 6},                   //
    {"End1", 0},      {"End2", 0},      {"End3", 0},     {"End4", 0},   //
    {"Special01", 0}, {"Special02", 0}, {"tutorial", 1},                //
}};

}  // namespace

// Branch value 7 gives Lv03, chapter 4. A value outside the table gives an empty name and chapter
// -1, for which PravikManager::Chapter returns no cells.
StoryPravikInfo StoryInfo::GetStoryBranchInfo(StoryBranch branch) {
  const int v = ToInt(branch);
  if (v < 0 || v >= kStoryBranchCount) return {};
  return {kTable[v].file, kTable[v].chapter};
}
