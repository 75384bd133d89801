// The titles of the episodes, one row for each level's first episode: the episode list shows the
// bare title, the back-log the level before it and " 30%" or " 60%" after it for the episodes that
// follow a level's first.
#pragma once

#include <string>

#include "story/progress/story_branch.h"

struct EpisodeTitle {
  StoryBranch first;
  const char* level;  // "Lv.3", "エンド1"; empty for the prologue and the tutorial
  const char* title;
  bool hasPercents;  // the next two branches are the level's 30% and 60% episodes
};

// The row whose first episode is `branch`, or null.
const EpisodeTitle* FindEpisodeTitle(StoryBranch branch);

// The back-log's title of any episode of a row: "Lv.3 ジャージは戦闘服！ 30%"; empty for a branch
// that no row covers.
std::string FullEpisodeTitle(StoryBranch branch);
