// The calls that the room button, the footer and My page make up to the layers above the home
// (the quests, the notices' web view, the data-reset item), filled in by the app's wiring. Until
// one is filled in the home goes on without it: a badge stays off, a missing dialog is logged.
#pragma once

#include <functional>

#include "engine/core/observable.h"

namespace eng {
class Object;
}

struct RoomHooks {
  std::function<void()> showDataResetItemUseDialog;
  // The quests' badges: a main or daily reward is waiting.
  std::function<eng::ObservableValue<bool>*()> isUnReceiveQuest;
  std::function<eng::ObservableValue<bool>*()> isUnReceiveDailyQuest;
  // Today's daily quests in the dialog of that name; `onClosed` gets whether EXP was taken when
  // its close button is pressed. False when no dialog could be opened.
  std::function<bool(std::function<void(bool expTaken)> onClosed)> showDailyQuests;

  // The backend's notice page in a web view fitted to `area`, and its removal.
  std::function<void(eng::Object* area)> showNoticeWebView;
  std::function<void()> hideNoticeWebView;
  // Records now as the time the notices were last read.
  std::function<void()> setLastTimeReadNotice;

  static RoomHooks& Get();

  static void ShowDataResetItemUseDialog();
  static eng::ObservableValue<bool>* IsUnReceiveQuest();
  static eng::ObservableValue<bool>* IsUnReceiveDailyQuest();
  static void ShowNoticeWebView(eng::Object* area);
  static void HideNoticeWebView();
  static void SetLastTimeReadNotice();
  static bool ShowDailyQuests(std::function<void(bool expTaken)> onClosed);
};

// After a payout added EXP without telling the gauge: lets taps through when the gauge already
// shows the stored EXP or does not watch it, else publishes it so that the gauge runs (and lets
// them through itself).
void PublishStoredExp();
