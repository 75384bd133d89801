/*
 * Checks what StoryManager makes of the story save: the current and home branches, unlocks,
 * recorded answers, the route split, retry and the endings. The tests write through its Save
 * functions and read back through its getters, and go to SaveManager directly where the stored key
 * names matter.
 */
#include "story/progress/story_manager.h"

#include <gtest/gtest.h>

#include "storage/save/save_manager.h"
#include "story/story_hooks.h"
#include "tests/story/story_engine.h"

namespace {

using B = StoryBranch;
using File = SaveKey::SaveFileName;

class StoryManagerTest : public StoryEngineTest {};

TEST_F(StoryManagerTest, FreshSave) {
  EXPECT_EQ(StoryManager::GetNowStoryBranch(), B::Prologue);
  EXPECT_EQ(StoryManager::GetNowStoryLevel(), StoryLevel::Lv1);
  EXPECT_EQ(StoryManager::GetHomeStoryBranch(), B::Prologue);
  EXPECT_EQ(StoryManager::GetExpGaugeAmount(), 0);
  EXPECT_EQ(StoryManager::GetInterruptionStoryBranch(), B::None);
  EXPECT_TRUE(StoryManager::IsUnlockStory(B::Prologue));
  // From index 1 on, each branch starts locked and without an answer. The mark for no answer is -1
  // because 0 is a real answer.
  for (int b = 1; b < kStoryBranchCount; ++b) {
    EXPECT_FALSE(StoryManager::IsUnlockStory(ToBranch(b))) << b;
    EXPECT_EQ(StoryManager::GetChoiceHistory(ToBranch(b)), -1) << b;
  }
  // Special01 counts as chosen with nothing saved, while End4 does not.
  EXPECT_TRUE(StoryManager::IsAlreadyChoice(B::Special01, 0));
  EXPECT_FALSE(StoryManager::IsAlreadyChoice(B::End4, 0));
  EXPECT_EQ(StoryManager::GetIsNotShowEndResultList().size(), 4u);
}

TEST_F(StoryManagerTest, KeysSurviveARestartUnderTheirNames) {
  StoryManager::SaveUnlockStory(B::Lv02_30, true);
  StoryManager::SaveIsAlreadyChoice(B::Lv07A_0, 1, true);
  StoryManager::SaveIsAlreadyReadChapter(B::Lv03_0, 2, true);
  StoryManager::SaveChoiceHistory(B::Lv04_0, 0);
  StoryManager::SaveInterruptionStoryBranch(B::Lv05_30);
  Restart();
  auto& save = SaveManager::Instance();
  // Reading by literal key pins the stored names: if a key changed, existing saves would no longer
  // be found. The last number is the answer for IsAlreadyChoice and the chapter for
  // IsAlreadyReadChapter.
  EXPECT_TRUE(save.GetBool(File::story, "IsStoryUnlock_Lv02_30"));
  EXPECT_TRUE(save.GetBool(File::story, "IsAlreadyChoice_Lv07A_0_1"));
  EXPECT_TRUE(save.GetBool(File::story, "IsAlreadyReadChapter_Lv03_0_2"));
  EXPECT_EQ(save.GetInt(File::story, "ChoiceHistory_Lv04_0"), 0);
  EXPECT_EQ(StoryManager::GetInterruptionStoryBranch(), B::Lv05_30);
  StoryManager::ResetInterruptionStoryBranch();
  EXPECT_EQ(StoryManager::GetInterruptionStoryBranch(), B::None);
}

TEST_F(StoryManagerTest, RouteSplitReadsTheSavedChoices) {
  StoryManager::SaveNowStoryBranch(B::Lv05_60);
  // Answers 1, 0 and 1 give a rate of 2, which leads from Lv05_60 to the A route. Changing the
  // last answer to 0 leaves a single 1, and the same branch then leads to the B route.
  StoryManager::SaveChoiceHistory(B::Lv03_0, 1);
  StoryManager::SaveChoiceHistory(B::Lv04_0, 0);
  StoryManager::SaveChoiceHistory(B::Lv05_0, 1);
  EXPECT_EQ(StoryManager::GetNowFavorabilityRate(), 2);
  EXPECT_EQ(StoryManager::GetNextStoryBranch(), B::Lv06A_0);
  StoryManager::SaveChoiceHistory(B::Lv05_0, 0);
  EXPECT_EQ(StoryManager::GetNextStoryBranch(), B::Lv06B_0);
}

TEST_F(StoryManagerTest, EndingIsFinal) {
  StoryManager::SaveNowStoryBranch(B::End3);
  EXPECT_EQ(StoryManager::GetNowStoryLevel(), StoryLevel::Clear);
  EXPECT_EQ(StoryManager::NowStoryLevelProperty().Value(), StoryLevel::Clear);
  // An ending is its own next branch, so moving on from it changes nothing.
  EXPECT_EQ(StoryManager::GetNextStoryBranch(), B::End3);
  EXPECT_EQ(StoryManager::GetCurrentTitle(), "End3");
  StoryManager::SaveNowStoryBranch(B::Lv04_30);
  EXPECT_EQ(StoryManager::GetCurrentTitle(), "Lv4");
}

TEST_F(StoryManagerTest, RetryGoesBackToLevelTwoAndCountsOnlyAfterAnEnding) {
  int retries = 0;
  StoryHooks::Get().addRetryCount = [&](int n) { retries += n; };
  // The count carries over between the passes: the retry from Lv06A_30 leaves it at 0, and the one
  // from End2 brings it to 1. The answers are saved again in each pass because StoryRetry clears
  // them.
  for (bool cleared : {false, true}) {
    StoryManager::SaveUnlockStory(B::Lv01, true);
    StoryManager::SaveUnlockStory(B::tutorial, true);
    StoryManager::SaveChoiceHistory(B::Lv03_0, 1);
    StoryManager::SaveChoiceHistory(B::Lv07Bb_60, 0);
    StoryManager::SaveNowStoryBranch(cleared ? B::End2 : B::Lv06A_30);
    StoryManager::SaveHomeStoryBranch(B::Lv06A_0);
    StoryManager::StoryRetry();
    EXPECT_EQ(retries, cleared ? 1 : 0);
    EXPECT_EQ(StoryManager::GetNowStoryBranch(), B::Lv02_0);
    EXPECT_EQ(StoryManager::GetHomeStoryBranch(), B::Lv02_0);
    EXPECT_EQ(StoryManager::GetHomeStoryBranchProperty().Value(), B::Lv02_0);
    EXPECT_EQ(StoryManager::GetChoiceHistory(B::Lv03_0), -1);
    EXPECT_EQ(StoryManager::GetChoiceHistory(B::Lv07Bb_60), -1);
    // Lv01 and the tutorial come before the restart point Lv02_0, so their unlocks outlive the
    // retry.
    EXPECT_TRUE(StoryManager::IsUnlockStory(B::Lv01));
    EXPECT_TRUE(StoryManager::IsUnlockStory(B::tutorial));
  }
}

TEST_F(StoryManagerTest, AllClearNeedsTheFourEndings) {
  for (B e : {B::End1, B::End2, B::End3}) StoryManager::SaveUnlockStory(e, true);
  EXPECT_FALSE(StoryManager::IsStoryAllClear());
  StoryManager::SaveUnlockStory(B::End4, true);
  EXPECT_TRUE(StoryManager::IsStoryAllClear());
  StoryManager::SaveIsAlreadyShowEndResultg(B::End1, true);
  StoryManager::SaveIsAlreadyShowEndResultg(B::End3, true);
  // The list goes by the shown flag and not by the unlock: all four endings are unlocked here, yet
  // just the two not yet shown remain.
  EXPECT_EQ(StoryManager::GetIsNotShowEndResultList(), (std::vector<B>{B::End2, B::End4}));
}

}  // namespace
