// The calls that the tank, the room button, the footer and My page make to pieces built elsewhere
// in the home or in the layers above it (the diamond particle, the mini character, the quests, the
// data-reset item), filled in by the app's wiring. Until one is filled in the home goes on
// without it: a particle ends at once, a badge stays off, a missing dialog is logged.
#pragma once

#include <functional>

#include "engine/core/observable.h"

namespace eng {
class Object;
}

struct RoomHooks {
  // The diamond particle of kind GetExp; `onEnd` runs when it has flown.
  std::function<void(std::function<void()> onEnd)> playGetExpParticle;
  // Puts the tank's mini character under `holder` with that face; returns it.
  std::function<eng::Object*(eng::Object* holder, int faceId)> createTankMiniCharacter;
  std::function<void()> showDataResetItemUseDialog;
  // The quests' badges: a main or daily reward is waiting.
  std::function<eng::ObservableValue<bool>*()> isUnReceiveQuest;
  std::function<eng::ObservableValue<bool>*()> isUnReceiveDailyQuest;
  // Today's daily quests in the dialog of that name; `onClosed` gets whether EXP was taken when
  // its close button is pressed. False when no dialog could be opened.
  std::function<bool(std::function<void(bool expTaken)> onClosed)> showDailyQuests;
  // Starts today's daily quests afresh (the debug panel's reset).
  std::function<void()> initDailyQuest;

  // The backend's notice page in a web view fitted to `area`, and its removal.
  std::function<void(eng::Object* area)> showNoticeWebView;
  std::function<void()> hideNoticeWebView;
  // Records now as the time the notices were last read.
  std::function<void()> setLastTimeReadNotice;

  static RoomHooks& Get();

  static void PlayGetExpParticle(std::function<void()> onEnd);
  static eng::Object* CreateTankMiniCharacter(eng::Object* holder, int faceId);
  static void ShowDataResetItemUseDialog();
  static eng::ObservableValue<bool>* IsUnReceiveQuest();
  static eng::ObservableValue<bool>* IsUnReceiveDailyQuest();
  static void ShowNoticeWebView(eng::Object* area);
  static void HideNoticeWebView();
  static void SetLastTimeReadNotice();
  static void InitDailyQuest();
  static bool ShowDailyQuests(std::function<void(bool expTaken)> onClosed);
};

// After a payout added EXP without telling the gauge: lets taps through when the gauge already
// shows the stored EXP, else publishes it so that the gauge runs (and lets them through itself).
void PublishStoredExp();
