/*
 * Compares the two title lookups, LogView::GetTitle and StoryEpButton::Title, branch by branch.
 */
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "story/backlog/log_view.h"
#include "story/episodes/story_ep_button.h"

// The back-log and the episode list read their titles from one table.
TEST(EpisodeTitles, TheBackLogAddsTheLevelAndThePercentsAndTheListShowsTheBareTitle) {
  struct Row {
    StoryBranch branch;
    const char* log;
    const char* list;
  };
  // In the list a part at zero percent shows the episode's name and a later part just its
  // percents: Lv07A_0 gives the name, Lv02_60 gives "60%". The log keeps the name for both and
  // leaves out a zero. Special02 has a log title but an empty one in the list.
  const Row rows[] = {
      {StoryBranch::Prologue, "プロローグ", "プロローグ"},
      {StoryBranch::Lv01, "Lv.1 ベルモーラ館へようこそ", "ベルモーラ館へようこそ"},
      {StoryBranch::tutorial, "チュートリアル", "チュートリアル"},
      {StoryBranch::Lv02_60, "Lv.2 ベルモーラ館の新入り 60%", "60%"},
      {StoryBranch::Lv03_30, "Lv.3 ジャージは戦闘服！ 30%", "30%"},
      {StoryBranch::Lv07A_0, "Lv.7A プロポーズに気をつけて", "プロポーズに気をつけて"},
      {StoryBranch::Lv07Bb_60, "Lv.7Bb 使わない 60%", "60%"},
      {StoryBranch::End2, "エンド2 かわいい主人の飼い方", "かわいい主人の飼い方"},
      {StoryBranch::Special02, "ヨリンの特別ストーリー", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.log);
    EXPECT_EQ(LogView::GetTitle(r.branch), r.log);
    EXPECT_EQ(StoryEpButton::Title(r.branch, nullptr), r.list);
  }
}
