// Where each episode begins: its story file and the chapter in it.
#pragma once

#include <cstdint>
#include <string>

#include "story/progress/story_branch.h"

struct StoryPravikInfo {
  std::string branchName;  // the story file; empty outside the table
  int32_t chapter = -1;
};

class StoryInfo {
 public:
  static StoryPravikInfo GetStoryBranchInfo(StoryBranch branch);
};
