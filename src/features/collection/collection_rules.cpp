/*
 * Looks album unlocks up by scanning constant tables in order, with no state kept between calls. A
 * read branch is first tried on its own, and after that together with the current branch. Stored
 * state text takes another way, through the enum's member names.
 */
#include "features/collection/collection_rules.h"

#include <utility>

namespace collection_rules {
namespace {

// Matching is exact, so just these ten branches give something other than Lv1: Lv03_0 gives Lv3,
// while Lv07Aa_30 falls through to Lv1.
constexpr std::pair<StoryBranch, MiniChara> kMiniCharaByBranch[] = {
    {StoryBranch::Lv02_0, MiniChara::Lv2},     {StoryBranch::Lv03_0, MiniChara::Lv3},
    {StoryBranch::Lv04_0, MiniChara::Lv4},     {StoryBranch::Lv05_0, MiniChara::Lv5},
    {StoryBranch::Lv06A_0, MiniChara::Lv6A},   {StoryBranch::Lv06B_0, MiniChara::Lv6B},
    {StoryBranch::Lv07Aa_0, MiniChara::Lv7Aa}, {StoryBranch::Lv07Ab_0, MiniChara::Lv7Ab},
    {StoryBranch::Lv07Ba_0, MiniChara::Lv7Ba}, {StoryBranch::Lv07Bb_0, MiniChara::Lv7Bb},
};

// No branch here is also a read branch in kRouteStills, so the order of the two searches does not
// change the answer.
constexpr std::pair<StoryBranch, Still> kStillByRead[] = {
    {StoryBranch::Lv02_0, Still::Lv2},
    {StoryBranch::Lv05_0, Still::Lv5},
    {StoryBranch::Lv07Aa_0, Still::Lv7Aa},
    {StoryBranch::Lv07Ab_0, Still::Lv7Ab},
    {StoryBranch::Lv07Ba_0, Still::Lv7Ba},
    {StoryBranch::Lv07Bb_0, Still::Lv7Bb},
    {StoryBranch::End1, Still::End1},
    {StoryBranch::End2, Still::End2},
    {StoryBranch::End3, Still::End3},
    {StoryBranch::End4, Still::End4},
    {StoryBranch::Special01, Still::NelkoSpecial},
    {StoryBranch::Special02, Still::YorinSpecial},
};

// The branching chapters: the branch read, and the route's current branch with its still.
struct RouteStill {
  StoryBranch read, current;
  Still still;
};
// Reading Lv07A_0 with Lv07Ab_30 as the current branch gives Still::Lv7Ab; with a current branch
// not paired with it here it gives nothing.
constexpr RouteStill kRouteStills[] = {
    {StoryBranch::Lv07A_0, StoryBranch::Lv07Aa_30, Still::Lv7Aa},
    {StoryBranch::Lv07A_0, StoryBranch::Lv07Ab_30, Still::Lv7Ab},
    {StoryBranch::Lv07B_0, StoryBranch::Lv07Ba_30, Still::Lv7Ba},
    {StoryBranch::Lv07B_0, StoryBranch::Lv07Bb_30, Still::Lv7Bb},
};

}  // namespace

MiniChara MiniCharaForBranch(StoryBranch current) {
  for (auto [branch, mini] : kMiniCharaByBranch)
    if (branch == current) return mini;
  return MiniChara::Lv1;
}

std::optional<Still> StillForRead(StoryBranch read, StoryBranch current) {
  for (auto [branch, still] : kStillByRead)
    if (branch == read) return still;
  for (const RouteStill& r : kRouteStills)
    if (r.read == read && r.current == current) return r.still;
  return std::nullopt;
}

CollectionState ParseState(std::string_view stored) {
  auto state = eng::EnumFromName<CollectionState>(stored);
  // None is never stored: the screen uses it for "show the stored state".
  if (!state || *state == CollectionState::None) return CollectionState::Lock;
  return *state;
}

}  // namespace collection_rules
