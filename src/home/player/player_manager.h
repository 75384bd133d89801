// The player's record: the name, the tutorial flags, the counters that quests watch, what the
// home screen must find again after a restart (the fever, the balloons), the once-a-day flags,
// and the few shared routines several screens call (the home music, the item dialogs, the
// notifications left behind in the background). Every value lives in the player save file and
// every setter saves it at once.
#pragma once

#include <string>

#include "engine/core/observable.h"
#include "engine/scene/component.h"
#include "framework/app_services/zarn_item.h"
#include "storage/save/save_key.h"

class CustomDialogManager;

class PlayerManager : public eng::Component {
  ENG_COMPONENT(PlayerManager, eng::Component)
  ENG_NO_FIELDS

 public:
  static constexpr const char* kDefaultName = "ハルネ";

  static PlayerManager& Instance();
  void Initialized();

  const std::string& Name() const { return _name.Value(); }
  eng::ObservableValue<std::string>& NameProperty() { return _name; }
  static std::string GetName();
  static void SaveName(const std::string& name);

  static bool IsTutorialFinish();
  static void TutorialFinish(bool flag);
  static bool IsExpTankTutorialFinish();
  static void ExpTankTutorialFinish(bool flag);
  static int GetUseItemCount(Zarn::Item item);

  static int GetStoryClearCount();
  static void AddStoryClearCount(int n);
  static int GetRetryCount();
  static void AddRetryCount(int n);
  static int GetBalloonTapCount();
  static void AddBalloonTapCount();
  static int GetDailyBalloonTapCount();
  static void AddDailyBalloonTapCount();
  static void BalloonTapCountUp();
  static int GetDailyCallOutCount();
  static void AddDailyCallOutCount(int n);
  static void AddDailyMovieRewardGetCount();
  static void AddHighLowPlayCount(int n);
  static void AddGetTankExpHour(int hours);
  static int GetGameOverCount();

  static void SetBalloonTimeStamp();
  // The stored stamp, "" when none; the key is removed in memory (its caller stores a new one).
  static std::string GetBalloonTimeStamp();
  static int GetSerifBalloonCount();
  static void SetSerifBalloonCount(int count);
  static int GetCallOutBalloonCount();
  static void SetCallOutBalloonCount(int count);

  static bool GetFeverFlag();
  static void SetFeverFlag(bool flag);
  static float GetFeverRemainingTime();
  static void SetFeverRemainingTime(float seconds);
  static int GetFeverTempExp();
  static void SetFeverTempExp(int exp);

  static bool IsLoginRouletteSuccessfully();
  static void SaveIsLoginRouletteSuccessfully(bool flag);
  static bool IsLoginRouletteMovieCompleted();
  static void SaveIsLoginRouletteMovieCompleted(bool flag);
  static bool IsHighLowFirstTime();
  static void SaveIsHighLowFirstTime(bool flag);
  static int GetHighLowMovieInterruptionExp();
  static void SaveHighLowMovieInterruptionExp(int exp);
  static std::string GetLatestMovieRewardFeverMegaphoneDate();
  static void SaveLatestMovieRewardFeverMegaphoneDate();
  static bool CanGetFeverMegaphoneWithMovieReward();
  static int GetChanceTimeWatchCount();
  static void SaveChanceTimeWatchCount(int count);

  static bool CanShowLoginRoulette();
  static void PlayBgmHome();

  static CustomDialogManager* ShowItemGetDialog(const std::string& name,
                                                const std::string& fileName, int addValue,
                                                int afterCount);
  static CustomDialogManager* ShowItemGetDialog(Zarn::Item item, int addValue);
  static void ShowBelongingDialog();
  // Only for a player whose data the backend marks as broken: a reset to a new game, confirmed.
  static void ShowDataResetItemUseDialog();

  static void SendRegularMobileNotification();
  static void SendExpTankMaxMobileNotification();

 private:
  eng::ObservableValue<std::string> _name{kDefaultName};
  eng::ObservableValue<int> _retryCount{0}, _gameOverCount{0};
};
