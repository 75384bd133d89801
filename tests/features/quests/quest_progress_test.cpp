// What a quest's progress reads: a counter past its target clears it and raises the badge until
// the reward is taken; the all-daily quest counts the others and never itself; a routine that does
// not exist reads 0.
#include "quest_game.h"

namespace {

constexpr auto kPlayer = SaveKey::SaveFileName::player;

eng::JsonValue Quest(const char* text) {
  return *eng::JsonValue::Parse(text);
}

TEST(QuestProgress, ACounterPastItsTargetRaisesTheBadgeUntilItsRewardIsTaken) {
  QuestGame g;
  QuestGame::SetCounter(kPlayer, "RetryCount", 9);
  QuestManager& quests = QuestManager::Instance();
  quests.CheckUnReceivedQuest();
  EXPECT_TRUE(quests.IsUnReceiveQuestProperty().Value());
  for (int id : {36, 37}) QuestManager::SaveReceived(id, true);
  quests.CheckUnReceivedQuest();
  EXPECT_FALSE(quests.IsUnReceiveQuestProperty().Value());
  EXPECT_EQ(quests.GetClearCount(), 2);
}

TEST(QuestProgress, TheAllDailyQuestCountsTheOthersAndAMissingRoutineReadsNothing) {
  QuestGame g;
  QuestGame::SetCounter(kPlayer, "DailyBalloonTapCount", 50);
  QuestGame::SetCounter(kPlayer, "DailyCallOutCount", 5);
  QuestGame::SetCounter(kPlayer, "DailyMovieRewardGetCount", 3);
  QuestManager& quests = QuestManager::Instance();
  const eng::JsonValue* all = quests.GetDailyQuestInfo(104);
  ASSERT_TRUE(all);
  EXPECT_FLOAT_EQ(quests.GetProgressValue(*all, true).current, 3);
  const QuestProgress missing = quests.GetProgressValue(
      Quest(R"({"quest_id":900,"title":"x","conditions":{"count":1,"method":"NoSuchRoutine"}})"),
      false);
  EXPECT_EQ(missing.current, 0);
  EXPECT_FALSE(missing.cleared());
  // Daily quests are not main quests, though a number may be used in both lists.
  EXPECT_EQ(quests.GetQuestInfo(104), nullptr);
}

}  // namespace
