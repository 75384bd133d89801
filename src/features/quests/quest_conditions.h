// The condition routines of quests that count no stored counter, found by the name the quest
// table gives them. Each takes the list the quest is evaluated in and the quest, and answers its
// progress.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/core/json.h"

// The collection's counts, filled in by the collection (or the app); 0 until then.
struct QuestHooks {
  std::function<int()> miniCharaCompleteCount;
  std::function<int()> stillCompleteCount;
  static QuestHooks& Get();
};

class QuestConditions {
 public:
  using Routine = int (*)(const eng::JsonValue& quests, const eng::JsonValue& quest);

  static int MiniCharaComplete(const eng::JsonValue& quests, const eng::JsonValue& quest);
  static int StillComplete(const eng::JsonValue& quests, const eng::JsonValue& quest);
  static int AllDailyQuestClear(const eng::JsonValue& quests, const eng::JsonValue& quest);

  // The routine of that name; null when none bears it.
  static Routine Find(std::string_view name);

 private:
  struct Entry {
    std::string_view name;
    Routine routine;
  };
  static constexpr std::array<Entry, 3> kRoutines{{
      {"MiniCharaComplete", &MiniCharaComplete},
      {"StillComplete", &StillComplete},
      {"AllDailyQuestClear", &AllDailyQuestClear},
  }};
};
