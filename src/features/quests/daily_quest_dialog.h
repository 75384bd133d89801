// Today's daily quests in their dialog, opened from the home's daily-quest button: one row per
// daily quest, a receive button on each cleared one and a button that takes them all once. The
// home publishes any EXP taken when the dialog has closed.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class QuestRow;

class DailyQuestDialog : public eng::Component {
  ENG_COMPONENT(DailyQuestDialog, eng::Component)
  ENG_NO_FIELDS

 public:
  using Closed = std::function<void(bool expTaken)>;
  // Opens the dialog; `onClosed` runs when its close button is pressed. False when the dialog
  // has no definition or rows.
  static bool Show(Closed onClosed);
  bool ExpTaken() const { return _getDailyQuestExp; }

 private:
  void Fill(eng::Object& contents);
  void GetDailyQuestReward(QuestRow& row);
  void GetAll();

  std::vector<eng::Ref<QuestRow>> _rows;
  bool _getDailyQuestExp = false;
  bool _allTaken = false;
};
