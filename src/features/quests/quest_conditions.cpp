/*
 * Answers the progress of quests that name a routine instead of a counter. QuestManager looks the
 * routine up with Find and calls it; AllDailyQuestClear in turn asks QuestManager for the progress
 * of the other quests.
 */
#include "features/quests/quest_conditions.h"

#include "engine/core/engine.h"
#include "features/quests/quest_manager.h"

QuestHooks& QuestHooks::Get() {
  return eng::Engine::Current().Global<QuestHooks>();
}

int QuestConditions::MiniCharaComplete(const eng::JsonValue&, const eng::JsonValue&) {
  auto& count = QuestHooks::Get().miniCharaCompleteCount;
  return count ? count() : 0;
}

int QuestConditions::StillComplete(const eng::JsonValue&, const eng::JsonValue&) {
  auto& count = QuestHooks::Get().stillCompleteCount;
  return count ? count() : 0;
}

// Counts the other cleared quests, leaving itself out. With four others at 3/3, 1/1, 2/5 and 0/1
// the answer is 2, which the caller sets against this quest's own target.
int QuestConditions::AllDailyQuestClear(const eng::JsonValue& quests, const eng::JsonValue& quest) {
  const int64_t self = quest["quest_id"].ToInt();
  int cleared = 0;
  for (const eng::JsonValue& other : quests.Elements()) {
    if (other["quest_id"].ToInt() == self) continue;
    // Another quest of this routine would call back into it; it never counts as cleared.
    if (other["conditions"]["method"].ToString() == "AllDailyQuestClear" &&
        !other["conditions"].Has("key"))
      continue;
    const QuestProgress p = QuestManager::Instance().GetProgressValue(other, true);
    if (p.current >= p.target) ++cleared;
  }
  return cleared;
}

QuestConditions::Routine QuestConditions::Find(std::string_view name) {
  for (const Entry& e : kRoutines)
    if (e.name == name) return e.routine;
  return nullptr;
}
