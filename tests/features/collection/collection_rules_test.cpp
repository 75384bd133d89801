// The album's unlock rules and the shop's exchange limits, as tables.
#include <gtest/gtest.h>

#include "features/collection/collection_rules.h"
#include "features/shop/shop_rules.h"

using namespace collection_rules;

// Level 7 branches map stage by stage where they have one, as Lv07Bb_0 does, but Lv07Aa_30 gives
// Lv1, the same answer as the prologue.
TEST(CollectionRules, MiniCharaFollowsTheCurrentBranch) {
  EXPECT_EQ(MiniCharaForBranch(StoryBranch::Prologue), MiniChara::Lv1);
  EXPECT_EQ(MiniCharaForBranch(StoryBranch::Lv03_0), MiniChara::Lv3);
  EXPECT_EQ(MiniCharaForBranch(StoryBranch::Lv07Bb_0), MiniChara::Lv7Bb);
  EXPECT_EQ(MiniCharaForBranch(StoryBranch::Lv07Aa_30), MiniChara::Lv1);
}

// The still depends on both branches: reading Lv07A_0 gives Lv7Ab while the story stands at
// Lv07Ab_30, but nothing once it stands at Lv07Ba_30, on the other side. Special02 gives its still
// even at Lv02_0.
TEST(CollectionRules, StillOfTheBranchRead) {
  struct Row {
    StoryBranch read, current;
    std::optional<Still> still;
  } rows[] = {
      {StoryBranch::Lv02_0, StoryBranch::Lv03_0, Still::Lv2},
      {StoryBranch::Lv07A_0, StoryBranch::Lv07Ab_30, Still::Lv7Ab},
      {StoryBranch::Lv07B_0, StoryBranch::Lv07Ba_30, Still::Lv7Ba},
      {StoryBranch::Lv07A_0, StoryBranch::Lv07Ba_30, std::nullopt},
      {StoryBranch::End1, StoryBranch::End1, Still::End1},
      {StoryBranch::Special02, StoryBranch::Lv02_0, Still::YorinSpecial},
      {StoryBranch::Lv03_0, StoryBranch::Lv04_0, std::nullopt},
  };
  for (const Row& r : rows)
    EXPECT_EQ(StillForRead(r.read, r.current), r.still) << eng::EnumName(r.read);
}

// Names match by exact case, so "new" is locked, and a number such as "3" is not taken as a state.
TEST(CollectionRules, StoredTextThatNamesNoStateReadsAsLock) {
  EXPECT_EQ(ParseState("New"), CollectionState::New);
  EXPECT_EQ(ParseState("Unlock"), CollectionState::Unlock);
  for (const char* bad : {"", "None", "new", "3", "Opened"})
    EXPECT_EQ(ParseState(bad), CollectionState::Lock) << bad;
}

TEST(ShopRules, ExchangeLimits) {
  // diamonds, count -> ok, plus, minus
  EXPECT_EQ(shop_rules::FirstCount(14, 15), 0);
  EXPECT_EQ(shop_rules::FirstCount(15, 15), 1);
  // One unit spends all 15 diamonds and a second would need 30, so plus is off; minus is off
  // because the count is already 1.
  auto b = shop_rules::Buttons(1, 15, 15);
  EXPECT_TRUE(b.ok);
  EXPECT_FALSE(b.plus);
  EXPECT_FALSE(b.minus);
  b = shop_rules::Buttons(2, 44, 15);  // a third unit would need 45
  EXPECT_FALSE(b.plus);
  EXPECT_TRUE(b.minus);
  // Ten is the ceiling whatever the purse: 1000 diamonds would cover an eleventh unit at 165, yet
  // plus goes off at 10.
  EXPECT_TRUE(shop_rules::Buttons(9, 1000, 15).plus);
  EXPECT_FALSE(shop_rules::Buttons(10, 1000, 15).plus);
  EXPECT_FALSE(shop_rules::Buttons(0, 1000, 15).ok);
  EXPECT_TRUE(shop_rules::Buttons(1, 20, 20).ok);  // the cola row's own price
}
