// The quest table and the state of every quest: progress read from the counters other parts of
// the game keep (or from a condition routine), the received flags in the quest save file, the two
// badges of rewards waiting (main and daily), and the daily reset. One manager per scene.
#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/core/observable.h"
#include "engine/scene/component.h"
#include "features/quests/quest_key.h"

struct QuestProgress {
  float current = 0, target = 0;
  bool cleared() const { return current >= target; }
};

// Quests by condition name, in the order of first appearance, each chain in table order; quests
// without a condition go under `unnamed`.
eng::JsonValue GroupByCondition(const eng::JsonValue& quests, const std::string& unnamed);

class QuestManager : public eng::Component {
  ENG_COMPONENT(QuestManager, eng::Component)
  ENG_NO_FIELDS

 public:
  static constexpr const char* kTable = "Quest";
  static constexpr const char* kNotReceived = "1970-01-01 00:00:00";
  static constexpr const char* kNoCondition = "none";

  static QuestManager& Instance();
  void Initialized();

  eng::ObservableValue<bool>& IsUnReceiveQuestProperty() { return _isUnReceiveQuest; }
  eng::ObservableValue<bool>& IsUnReceiveDailyQuestProperty() { return _isUnReceiveDailyQuest; }
  const eng::JsonValue& Quests() const { return _quests; }
  const eng::JsonValue& GroupingQuests() const { return _groupingQuests; }
  const eng::JsonValue& DailyQuests() const { return _dailyQuests; }

  // [current, target]; cleared once current reaches target.
  QuestProgress GetProgressValue(const eng::JsonValue& quest, bool isDaily) const;
  // The first quest of that id in the main (daily) list; null when there is none.
  const eng::JsonValue* GetQuestInfo(int questID) const;
  const eng::JsonValue* GetDailyQuestInfo(int questID) const;

  static bool IsReceived(int questID);
  static void SaveReceived(int questID, bool isReceived);
  static std::string GetReceivedDatetime(int questID);
  static bool IsDailyReceived(int questID);
  static void SaveIsDailyReceived(int questID, bool isReceived);

  void CheckUnReceivedQuest();
  void CheckUnReceivedDailyQuest();
  void InitDailyQuest();
  int GetClearCount() const;
  void ResetQuestNotice();

  static std::string GetQuestJsonUpdateVersion();
  static void SetQuestJsonUpdateVersion();

  // The quest's condition name: its counter key when it names a file and a key, else its routine;
  // "" when it has neither.
  static std::string ConditionName(const eng::JsonValue& quest);
  // The counter a quest reads when it names a save file and a key.
  static bool HasCounter(const eng::JsonValue& quest);

 private:
  eng::JsonValue _quests = eng::JsonValue::Array();
  eng::JsonValue _groupingQuests = eng::JsonValue::Object();
  eng::JsonValue _dailyQuests = eng::JsonValue::Array();
  eng::ObservableValue<bool> _isUnReceiveQuest{false};
  eng::ObservableValue<bool> _isUnReceiveDailyQuest{false};
};
