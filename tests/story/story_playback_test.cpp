/*
 * Drives StoryPlayback without a screen: its listener callbacks write into the fixture, and the
 * tests tap on with ReadOn, answer with Choose and compare the result with what StoryManager has
 * saved. A play goes through Init, Start, Advance and Choose, then OnClose. Between them the tests
 * cover the one-player guard, first play against replay, skipping, the level 7 route change,
 * recovery after a kill and the follow-up of an ending.
 */
#include "story/player/story_playback.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "storage/save/save_writer.h"
#include "story/choices/choice_rules.h"
#include "story/progress/story_manager.h"
#include "story/scenario/story_info.h"
#include "story/story_hooks.h"
#include "tests/story/story_engine.h"

namespace {

using B = StoryBranch;

class StoryPlaybackTest : public StoryEngineTest {
 protected:
  // The callbacks capture the fixture, so a player must not outlive it. Cells passed by a skip go
  // to skipped and the others to shown, which lets a test tell the two apart.
  std::unique_ptr<StoryPlayback> Make() {
    return std::make_unique<StoryPlayback>(
        StoryPlayback::Listener{.cell =
                                    [this](const eng::JsonValue& c, bool skipping) {
                                      (skipping ? skipped : shown).push_back(c["text"].ToString());
                                    },
                                .choice =
                                    [this](const eng::JsonValue& c, bool show) {
                                      choice = c["choice"];
                                      choiceShown = show;
                                    },
                                .ended = [this](bool isEnding) { ends.push_back(isEnding); },
                                .title = [this](B b) { title = b; }});
  }
  // Taps on until a choice waits or the episode ends.
  void ReadOn(StoryPlayback& p) {
    // A null choice is what the loop waits on, so the last one has to be cleared first. ends is
    // not cleared here: once an end is recorded, ReadOn does nothing. The limit of 500 stops an
    // episode that never ends from hanging the test.
    choice = eng::JsonValue();
    for (int i = 0; i < 500 && choice.IsNull() && ends.empty(); ++i) p.Advance();
  }
  // Finds an answer by the first of its flags, not by its place in the list. The reference points
  // into choice, so use it before the next choice replaces that.
  const eng::JsonValue& Answer(int value) {
    for (size_t i = 0; i < choice.Count(); ++i)
      if (choice[i]["flags"][0].ToInt() == value) return choice[i];
    static const eng::JsonValue none;
    ADD_FAILURE() << "no answer " << value;
    return none;
  }

  std::vector<std::string> shown, skipped;
  eng::JsonValue choice;
  bool choiceShown = false;
  std::vector<bool> ends;
  B title = B::None;
};

TEST_F(StoryPlaybackTest, OnePlayerAtATimeAndTheGuardGoesWithIt) {
  auto first = Make();
  ASSERT_TRUE(first->Init(B::Lv03_0, false, false));
  EXPECT_EQ(StoryManager::GetInterruptionStoryBranch(), B::Lv03_0);
  auto second = Make();
  EXPECT_FALSE(second->Init(B::Lv04_0, false, false));
  EXPECT_EQ(StoryPlayback::NowPlaying(), B::Lv03_0);
  // The refused Init must leave the record of the running episode alone, or a restart would resume
  // the wrong one.
  EXPECT_EQ(StoryManager::GetInterruptionStoryBranch(), B::Lv03_0);
  // A player that goes without its close (a return to the title) frees the way too.
  first.reset();
  EXPECT_EQ(StoryPlayback::NowPlaying(), B::None);
  EXPECT_TRUE(second->Init(B::Lv04_0, false, false));
  auto doubled = Make();
  // With the third argument true, a player may start over one that is still running and takes the
  // guard from it.
  EXPECT_TRUE(doubled->Init(B::TutorialExpTank, false, true));
  second.reset();  // the closing one does not take the doubled one's guard
  EXPECT_EQ(StoryPlayback::NowPlaying(), B::TutorialExpTank);
}

TEST_F(StoryPlaybackTest, FirstPlaySavesItsProgressOnce) {
  auto p = Make();
  ASSERT_TRUE(p->Init(B::Lv04_0, false, false));
  p->Start();
  EXPECT_FALSE(p->CanSkip());
  ReadOn(*p);
  ASSERT_GT(choice.Count(), 1u);
  EXPECT_TRUE(choiceShown);
  p->Choose(Answer(1));
  ReadOn(*p);
  // One end, reported as not being an ending.
  ASSERT_EQ(ends, std::vector<bool>{false});
  // After the end, neither call may report it again, since each report would run the closing steps
  // once more.
  p->Advance();  // a late automatic advance
  p->EndOfChapter();
  EXPECT_EQ(ends.size(), 1u);
  EXPECT_EQ(StoryManager::GetChoiceHistory(B::Lv04_0), 1);
  EXPECT_TRUE(StoryManager::IsAlreadyChoice(B::Lv04_0, 1));
  EXPECT_TRUE(StoryManager::IsUnlockStory(B::Lv04_0));
  EXPECT_TRUE(StoryManager::IsAlreadyReadChapter(B::Lv04_0, 0));
  EXPECT_EQ(StoryManager::GetHomeStoryBranch(), B::Lv04_0);
  p->OnClose();
  EXPECT_EQ(StoryManager::GetInterruptionStoryBranch(), B::None);
}

TEST_F(StoryPlaybackTest, ReplaySavesNoProgress) {
  // Both differ from the replayed Lv04_0, so a write by the replay would show in the checks below.
  StoryManager::SaveNowStoryBranch(B::Lv05_30);
  StoryManager::SaveHomeStoryBranch(B::Lv05_0);
  auto p = Make();
  ASSERT_TRUE(p->Init(B::Lv04_0, true, false));
  EXPECT_EQ(StoryManager::GetInterruptionStoryBranch(), B::None);
  p->Start();
  EXPECT_TRUE(p->CanSkip());
  ReadOn(*p);
  p->Choose(Answer(0));
  ReadOn(*p);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(StoryManager::GetChoiceHistory(B::Lv04_0), -1);
  EXPECT_FALSE(StoryManager::IsAlreadyChoice(B::Lv04_0, 0));
  EXPECT_FALSE(StoryManager::IsUnlockStory(B::Lv04_0));
  EXPECT_EQ(StoryManager::GetNowStoryBranch(), B::Lv05_30);
  EXPECT_EQ(StoryManager::GetHomeStoryBranch(), B::Lv05_0);
  // Its chapter jumps still mark chapters as read.
  EXPECT_TRUE(StoryManager::IsAlreadyReadChapter(B::Lv04_0, 0));
}

TEST_F(StoryPlaybackTest, SkipWalksToTheChoiceAndLogsWhatItPassed) {
  auto p = Make();
  ASSERT_TRUE(p->Init(B::Lv03_0, true, false));
  p->Start();
  EXPECT_TRUE(p->HasChoiceAhead());
  ASSERT_TRUE(p->SkipToChoice());
  EXPECT_FALSE(choiceShown);  // the skip shows the layer once the wall has faded
  ASSERT_GT(choice.Count(), 1u);
  EXPECT_GT(skipped.size(), 5u);
  // The one cell shown is the first, from Start; the skip sends the rest to skipped.
  EXPECT_EQ(shown.size(), 1u);
  // The next tap finds the choice cell again.
  choice = eng::JsonValue();
  p->Advance();
  EXPECT_GT(choice.Count(), 1u);
}

TEST_F(StoryPlaybackTest, LevelSevenAnswerMovesToItsRoute) {
  StoryManager::SaveNowStoryBranch(B::Lv07B_0);
  auto p = Make();
  ASSERT_TRUE(p->Init(B::Lv07B_0, false, false));
  p->Start();
  ReadOn(*p);
  EXPECT_FALSE(p->NeedsReplayRouteQuestion());
  // Answer 0 turns Lv07B_0 into Lv07Bb_0 in the middle of the play, while answer 1, used in the
  // next test, leads to Lv07Ba_0. The branch left behind is unlocked as well as the one reached.
  p->Choose(Answer(0));
  EXPECT_EQ(p->branch(), B::Lv07Bb_0);
  EXPECT_EQ(title, B::Lv07Bb_0);
  EXPECT_TRUE(StoryManager::IsUnlockStory(B::Lv07B_0));
  ReadOn(*p);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(StoryManager::GetNowStoryBranch(), B::Lv07Bb_0);
  EXPECT_TRUE(StoryManager::IsUnlockStory(B::Lv07Bb_0));
}

// The game is killed after each save of a level-7 route's first play in turn. No kill leaves the
// route's end saved without its unlock; the next start plays the interrupted episode again,
// taking the same answer, and every time the route ends up current and unlocked, and only the
// episodes read are unlocked.
TEST_F(StoryPlaybackTest, AKillAfterAnySaveOfARoutePlayLeavesTheRouteUnlocked) {
  StoryManager::SaveNowStoryBranch(B::Lv07B_0);
  StoryManager::SaveHomeStoryBranch(B::Lv06B_60);
  const auto file = SaveFile("story");
  auto play = [&](B branch) {
    // An end left from the play before would make ReadOn stop at once and spoil the count below.
    ends.clear();
    auto p = Make();
    ASSERT_TRUE(p->Init(branch, false, false));
    p->Start();
    ReadOn(*p);
    // A resumed play may already be on the route, past the choice, and then runs straight to its
    // end with nothing to answer.
    if (ends.empty()) {
      p->Choose(Answer(1));
      ReadOn(*p);
    }
    ASSERT_EQ(ends.size(), 1u);
    p->OnClose();
  };
  std::vector<std::string> kept;  // the story file as each save left it
  SaveWriter::SetAfterSave([&] { kept.push_back(vtest::ReadFile(file)); });
  play(B::Lv07B_0);
  // Taken off before the loop, whose own plays save too: they would add to kept and the loop would
  // keep growing its own work.
  SaveWriter::SetAfterSave(nullptr);
  ASSERT_GT(kept.size(), 4u);
  for (size_t i = 0; i < kept.size(); ++i) {
    SCOPED_TRACE("killed after save " + std::to_string(i + 1));
    // The stream is a temporary that closes at the end of the statement, so the whole file is on
    // disk before Restart reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << kept[i];
    Restart();
    // What the kill left: nothing of the route's end without its unlock.
    const int last = StoryInfo::GetStoryBranchInfo(B::Lv07Ba_0).chapter;
    // Checked before the replay, which would repair the state and hide a wrong order of saves.
    // Either sign of a finished route, the current branch or its last chapter read, must come with
    // the unlock.
    if (StoryManager::GetNowStoryBranch() == B::Lv07Ba_0 ||
        StoryManager::IsAlreadyReadChapter(B::Lv07Ba_0, last)) {
      EXPECT_TRUE(StoryManager::IsUnlockStory(B::Lv07Ba_0)) << "on the disk";
    }
    const B owed = StoryManager::GetInterruptionStoryBranch();
    // None means the kill came after the interruption record was cleared, so the saved state has
    // to be complete by itself.
    if (owed != B::None) play(owed);
    EXPECT_EQ(StoryManager::GetNowStoryBranch(), B::Lv07Ba_0);
    EXPECT_EQ(StoryManager::GetHomeStoryBranch(), B::Lv07Ba_0);
    EXPECT_TRUE(StoryManager::IsUnlockStory(B::Lv07B_0));
    EXPECT_TRUE(StoryManager::IsUnlockStory(B::Lv07Ba_0));
    EXPECT_FALSE(StoryManager::IsUnlockStory(B::Lv07Ba_30));
  }
}

TEST_F(StoryPlaybackTest, EndingFollowUpCountsTheClearOnce) {
  int clears = 0, resetOffers = 0;
  StoryHooks::Get().addStoryClearCount = [&](int n) { clears += n; };
  StoryHooks::Get().showStoryResetDialog = [&](bool) { ++resetOffers; };
  auto p = Make();
  ASSERT_TRUE(p->Init(B::End2, false, false));
  p->Start();
  ReadOn(*p);
  ASSERT_EQ(ends, std::vector<bool>{true});
  p->OnClose();
  p->EndingFollowUp();
  // The second call must add neither a clear nor another reset offer.
  p->EndingFollowUp();
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(resetOffers, 1);
  EXPECT_TRUE(StoryManager::IsAlreadyShowEndResult(B::End2));
}

TEST(ChoiceRulesTest, GreyAnswers) {
  struct Row {
    choice_rules::Context c;
    int value;
    bool selectable;
  };
  // A replay offers just the answers chosen before, except in a debug build. In a first play, a
  // history of -1 leaves the choice free, while 1 allows answer 1 and greys out 0.
  const Row rows[] = {
      {{.isReplay = true, .alreadyChosen = false}, 0, false},
      {{.isReplay = true, .alreadyChosen = true}, 0, true},
      {{.isReplay = true, .isDebugBuild = true}, 0, true},
      {{.history = -1}, 0, true},
      {{.history = 1}, 1, true},
      {{.history = 1}, 0, false},  // a resumed first play keeps its recorded answer
  };
  for (const auto& r : rows) EXPECT_EQ(choice_rules::IsSelectable(r.c, r.value), r.selectable);
  EXPECT_TRUE(choice_rules::HasHeartEffect(B::Lv06A_30));
  EXPECT_FALSE(choice_rules::HasHeartEffect(B::Lv06A_60));
}

}  // namespace
