// The rules that unlock the album as the story advances, as plain functions over branches: which
// mini character a current branch brings, and which still a branch just read brings.
#pragma once

#include <optional>

#include "features/collection/collection_types.h"
#include "story/progress/story_branch.h"

namespace collection_rules {

// The mini character of the current branch; Lv1 for any branch outside the table.
MiniChara MiniCharaForBranch(StoryBranch current);
// The still that reading `read` brings; for the two branching chapters the current branch (the
// route taken) decides. Nothing for a branch without a still.
std::optional<Still> StillForRead(StoryBranch read, StoryBranch current);
// A stored state text read back; a text that names no stored member reads as Lock.
CollectionState ParseState(std::string_view stored);

}  // namespace collection_rules
