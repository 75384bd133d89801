// The app-wide services that every scene reaches: the player's settings in the common save file,
// login days, once-only flags, the share count, the item counts that mirror the backend client's
// ledger, the rule for debug features, and the small dialogs, the way back to the title, sharing
// and the support mail that several screens use alike. Almost everything is static; the item
// counters live on the scene's instance and are read afresh from the ledger in each scene.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/routine.h"
#include "engine/assets/sprite.h"
#include "engine/core/observable.h"
#include "engine/scene/component.h"
#include "framework/app_services/zarn_item.h"
#include "framework/dialog/dialog_name.h"
#include "storage/clock/date_time.h"

namespace eng::ui {
class Button;
class InputField;
}  // namespace eng::ui
class CustomDialogManager;

class CommonManager : public eng::Component {
  ENG_COMPONENT(CommonManager, eng::Component)
  ENG_NO_FIELDS

 public:
  using Action = std::function<void()>;

  static CommonManager& Instance();
  void Initialized();

  // Settings (volume steps 0..4; a stored step outside that range is clamped).
  static float GetBgmVolume();
  static int GetBgmVolumeScale();
  static void SaveBgmVolume(int scale);
  static float GetSEVolume();
  static int GetSEVolumeScale();
  static void SaveSEVolume(int scale);
  static float GetVoiceVolume();
  static int GetVoiceVolumeScale();
  static void SaveVoiceVolume(int scale);
  static float GetTextSpeed();
  static void SaveTextSpeed(float speed);
  static bool IsLocalNotice();
  static void SaveIsLocalNotice(bool isPermit);
  static bool IsMidnightNotice();
  static void SaveIsMidnightNotice(bool isPermit);

  // Login days, the launch flag and the login bonus.
  static void CheckLoginDateUpdate();
  static DateTime GetLatestLoginDate();
  static void SaveLatestLoginDate();
  static int GetLoginDayCount();
  static void AddLoginDayCount(int addCount);
  static bool IsAppLaunch();
  static void SaveAppLaunch();
  static DateTime GetLoginBonusLastDate();
  static void SaveGetLoginBonusLastDate();

  // Once-only flags.
  static bool IsAgreeTermsOfService();
  static void AgreeTermsOfService(bool flg);
  static bool IsBrowsedDialog(Dialog::Name dialogName, const std::optional<std::string>& option);
  static void SaveDialogBrowsed(Dialog::Name dialogName, const std::optional<std::string>& option,
                                bool browsed);

  static int GetShareCount();
  static void AddShareCount(int addCount);

  // Item counts. An item without a counter (None) changes nothing.
  static eng::ObservableValue<int>* ItemCountProperty(Zarn::Item item);
  static void AddItemCount(Zarn::Item item, int addCount, bool sync);
  static void MinusItemCount(Zarn::Item item, int minusCount, bool sync);

  // Debug rule and network.
  static bool IsDebugBuild();
  static bool IsZarnProductionServer();
  static bool IsTestServerBuildDebugMode();
  static void SwitchTestServerBuildDebugMode();
  static bool IsNetworkConnecting();

  // Developer stopwatch.
  static void StartWatch();
  static void LapTime(const std::string& label);
  static void StopWatch();

  // Common dialogs.
  static void TitleBack();
  static bool ShowDateChangeDialog();
  static void ShowGoToTitleDialog();
  static void ShowContactDialog();
  static void ShowNameChangeDialog(Action onCloseAction, bool enableCloseButton);
  static void OnValueChanged(eng::ui::InputField& inputField, eng::ui::Button& button);
  static void CreateMovieNotReady(Action closeCallback);
  static void MovieNotReadyUpdatePage(CustomDialogManager& dialog, int page);
  static void ShowShopAttention(Action actionClose);
  static void ShowOfficialTwitterDialog();

  // Writes the picture beside the cache, shares the text and picture and counts the share 0.8 s
  // later (real time). `owner` runs the routine.
  static eng::Routine ShareToSNS(std::string text, eng::SpritePtr sprite, Action callback,
                                 Action ios_callBack);
  static void StartShareToSNS(eng::Component* owner, std::string text, eng::SpritePtr sprite,
                              Action callback);
  static void OpenMailer();
  // The support mail as it is sent (for the mail program and for tests).
  static std::string MailSubject();
  static std::string MailBody();
  static std::string GetStoreUrl();
  static std::string GetStoreUrlGooglePlay() { return GetStoreUrl(); }
  static std::string GetStoreUrlAppStore();
  static std::string GetOfficialAccountUrl();
  static std::string GetSupportMailAddress();
  static bool IsInstalledApp(const std::string& packageName);

 private:
  std::map<Zarn::Item, std::unique_ptr<eng::ObservableValue<int>>> _dicItemCount;
};
