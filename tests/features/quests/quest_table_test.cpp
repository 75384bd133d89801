// The quest table as shipped: every key has quests, ids are unique across both lists (routine
// quests share their notice key), four daily quests, each chain rises, and the targets are counts
// at which the game really reports.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/enum.h"
#include "engine/core/json.h"
#include "features/quests/quest_conditions.h"
#include "features/quests/quest_key.h"
#include "features/quests/quest_manager.h"
#include "storage/save/save_key.h"
#include "tests/support/data_dir.h"

namespace {

eng::JsonValue Table() {
  std::string error;
  auto table = eng::JsonValue::Parse(
      vtest::ReadFile(std::string(VELMORA_SOURCE_DIR) + "/resources/infos/Quest.json"), &error);
  EXPECT_TRUE(table) << error;
  return table ? *table : eng::JsonValue();
}

// The counts at which the player record reports each counter; an empty set: at every change.
const std::map<std::string, std::set<int>> kReportedAt = {
    {"BalloonTapCount", {50, 100, 200, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000}},
    {"DailyBalloonTapCount", {50}},
};

TEST(QuestTable, EveryKeyHasQuestsAndEveryConditionIsAKey) {
  const eng::JsonValue table = Table();
  std::set<std::string> named;
  for (const char* list : {"Main", "Daily"})
    for (const eng::JsonValue& q : table[list].Elements()) {
      const std::string name = QuestManager::ConditionName(q);
      EXPECT_TRUE(eng::EnumFromName<QuestKey>(name)) << q["title"].ToString();
      named.insert(name);
      if (QuestManager::HasCounter(q)) {
        EXPECT_TRUE(
            eng::EnumFromName<SaveKey::SaveFileName>(q["conditions"]["file_name"].ToString()))
            << name;
      } else {
        EXPECT_NE(QuestConditions::Find(name), nullptr) << name;
      }
    }
  for (auto& [key, name] : eng::EnumEntries<QuestKey>())
    if (key != QuestKey::None) {
      EXPECT_TRUE(named.count(std::string(name))) << name;
    }
}

TEST(QuestTable, IdsAreUniqueAcrossBothListsAndThereAreFourDailyQuests) {
  const eng::JsonValue table = Table();
  std::set<int64_t> ids;
  for (const char* list : {"Main", "Daily"})
    for (const eng::JsonValue& q : table[list].Elements())
      EXPECT_TRUE(ids.insert(q["quest_id"].ToInt()).second) << q["quest_id"].ToInt();
  EXPECT_EQ(table["Daily"].Count(), 4u);
  // Every daily reward is an item or EXP.
  for (const eng::JsonValue& q : table["Daily"].Elements())
    EXPECT_TRUE(q["conditions"].Has("item_no") || q["conditions"]["gift_no"].ToInt() == 0);
}

TEST(QuestTable, TargetsRiseAndAreReachedWhereTheGameReports) {
  const eng::JsonValue table = Table();
  for (const char* list : {"Main", "Daily"}) {
    const eng::JsonValue chains = GroupByCondition(table[list], "none");
    for (auto& [name, chain] : chains.Members()) {
      int64_t last = 0;
      for (const eng::JsonValue& q : chain.Elements()) {
        const eng::JsonValue& c = q["conditions"];
        const int64_t count = c["count"].ToInt();
        EXPECT_GT(count, last) << name;
        last = count;
        if (auto it = kReportedAt.find(name); it != kReportedAt.end()) {
          EXPECT_TRUE(it->second.count(static_cast<int>(count))) << name << " " << count;
        }
        EXPECT_GT(c["gift_count"].ToInt(), 0) << name;
        if (c.Has("item_no")) {
          EXPECT_LE(c["item_no"].ToInt(), 2) << name;
        }
      }
      // The collection holds eleven of each; its chains end at the complete set.
      if (name == "MiniCharaComplete" || name == "StillComplete") {
        EXPECT_EQ(last, 11) << name;
      }
    }
  }
  // The all-daily quest can count only the other daily quests.
  for (const eng::JsonValue& q : table["Daily"].Elements())
    if (QuestManager::ConditionName(q) == "AllDailyQuestClear") {
      EXPECT_LE(q["conditions"]["count"].ToInt(), static_cast<int64_t>(table["Daily"].Count()) - 1);
    }
}

}  // namespace
