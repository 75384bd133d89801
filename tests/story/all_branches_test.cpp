// Reads every episode of the built story files as the player does, answering each choice both
// ways, and checks that every road reaches the end of its episode.
#include <gtest/gtest.h>

#include <set>

#include "story/progress/story_branch.h"
#include "story/scenario/event_json_const.h"
#include "story/scenario/pravik_manager.h"
#include "story/scenario/story_info.h"
#include "story/typewriter/cell_reader.h"
#include "tests/story/story_engine.h"

namespace {

namespace K = EventJsonConst;

class AllBranchesTest : public StoryEngineTest {
 protected:
  struct Walk {
    int cells = 0;
    int ends = 0;
    std::set<int> values;  // choice values seen
  };

  // Plays from cell 0 of `chapter` to the end, trying every answer of every choice.
  void Play(const eng::JsonValue& story, int chapter, Walk& walk, int depth) {
    ASSERT_LT(depth, 8) << "choices nest too deep";
    CellReader reader(story, chapter);
    for (int i = 0;; ++i) {
      const auto step = reader.At(i);
      if (step.what == CellReader::Step::What::End) {
        ++walk.ends;
        return;
      }
      if (step.what == CellReader::Step::What::Choice) {
        const auto& choices = (*step.cell)[K::CHOICE];
        for (size_t c = 0; c < choices.Count(); ++c) {
          walk.values.insert(static_cast<int>(choices[c][K::FLAGS][0].ToInt()));
          const int next = static_cast<int>(choices[c][K::NEXT_SCENE_IDS][0].ToInt());
          EXPECT_GT(story[static_cast<size_t>(next)].Count(), 0u) << "choice to chapter " << next;
          Play(story, next, walk, depth + 1);
        }
        return;
      }
      ++walk.cells;
      ASSERT_LT(walk.cells, 5000) << "the episode never ends";
    }
  }
};

TEST_F(AllBranchesTest, EveryBranchPlaysToItsEndBothWays) {
  PravikManager& pravik = PravikManager::Instance();
  ASSERT_TRUE(pravik.IsLoadCompleted());
  for (int b = 0; b < kStoryBranchCount; ++b) {
    const StoryBranch branch = ToBranch(b);
    SCOPED_TRACE(std::string(eng::EnumName(branch)));
    const StoryPravikInfo info = StoryInfo::GetStoryBranchInfo(branch);
    const eng::JsonValue& story = pravik.GetStoryJson()[info.branchName];
    ASSERT_TRUE(story.IsArray()) << info.branchName << " did not load";
    Walk walk;
    Play(story, info.chapter, walk, 0);
    EXPECT_GT(walk.cells, 0);
    EXPECT_GE(walk.ends, 1);
    // The route rules read these values: a level-3 to level-7 first episode answers 1 or 0.
    const bool decides = branch == StoryBranch::Lv03_0 || branch == StoryBranch::Lv04_0 ||
                         branch == StoryBranch::Lv05_0 || branch == StoryBranch::Lv07A_0 ||
                         branch == StoryBranch::Lv07B_0;
    if (decides) {
      EXPECT_EQ(walk.values, (std::set<int>{0, 1}));
    }
  }
  EXPECT_EQ(log.find("ジャンプが循環"), std::string::npos);
  EXPECT_EQ(pravik.Chapter("Prologue", 0).Count(), 20u);
}

}  // namespace
