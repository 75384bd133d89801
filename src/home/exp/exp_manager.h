// The player's EXP towards the next story level (kept in the story save file), the EXP each level
// needs, and the time base of the EXP tank: when it was last emptied and a once-a-second text of
// how long it has been filling, for the screens.
#pragma once

#include <string>

#include "engine/core/observable.h"
#include "engine/scene/component.h"
#include "storage/clock/date_time.h"
#include "story/progress/story_branch.h"

class ExpManager : public eng::Component {
  ENG_COMPONENT(ExpManager, eng::Component)
  ENG_NO_FIELDS

 public:
  static constexpr int kExpTankLimitHour = 8;

  static ExpManager& Instance();
  void Initialized();
  void Update() override;

  static eng::ObservableValue<int>& ExpProperty();
  static eng::ObservableValue<std::string>& ExpTankTimerProperty();
  static bool IsExpTankMax() { return Instance()._isExpTankMax; }

  static int GetExp();
  // Adds below the last level only; `sync` also tells the subscribers (the gauge).
  static void AddExp(int addExp, bool sync);
  static void SetExp(int exp, bool sync);
  static void ResetExp(bool sync) { SetExp(0, sync); }
  static int GetLevelExpMax(StoryLevel level);

  static bool IsUnlockExpTank();
  static DateTime GetLatestGetExpTankDatetime();
  static void SaveLatestGetExpTankDatetime();
  static void MinusLatestGetExpTankDatetime(int minutes);
  static double GetExpTankTimeSpan();  // seconds
  static int GetExpTankLimitHour() { return kExpTankLimitHour; }
  static DateTime GetExpTankMaxDatetime();

  void StartExpTankTimer();
  static void ResetExpTank();
  void UpdateExpTankTimer();

 private:
  eng::ObservableValue<int> _exp{0};
  eng::ObservableValue<std::string> _expTankTimer{""};
  bool _isExpTankMax = false;
  bool _timerRunning = false;
  float _timerWait = 0;
};

// The tank timer's text for a span in seconds: "7:05:09", or "MAX" from eight hours on.
std::string ExpTankTimerText(double seconds);
