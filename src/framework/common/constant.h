// The game's named fixed values and texts that the framework, the backend client and the title
// flow read, and those that several parts of the game share.
#pragma once

#include <array>
#include <map>
#include <string>

#include "framework/common/screen_state.h"

// Gathers fixed texts and numbers under one name. Plain numbers and literals are constexpr members
// usable at compile time; strings, maps and arrays of strings come from functions that return a
// reference to a single stored object. Most are read-only, but the two settings at the end return
// a reference that can be written.
struct Constant {
  static const std::map<ScreenState, std::string>& HeaderTitle();
  static const std::array<std::string, 4>& ShareTextEnding();

  static constexpr const char* ZarnErrorTitleServiceEnd = "サービス終了";
  static constexpr const char* ZarnErrorMessageServiceEnd = "本アプリのサービスは終了しております";
  static constexpr const char* ZarnErrorTitleConnectingError = "接続エラー";
  // Ends with the label for an error code, so the code is meant to be appended directly. The
  // relaunch message below is built the same way.
  static constexpr const char* ZarnErrorMessageConnectingErrorTitleBack =
      "タイトルに戻ります\nエラーコード : ";
  static constexpr const char* ZarnErrorMessageConnectingErrorAppReLaunch =
      "通信環境の良いところで\nアプリを再起動してください\nエラーコード : ";

  // Offsets in days: the same day, the next day and a week on.
  static constexpr std::array<int, 3> MobileNotificationRegularSendDayAfters{0, 1, 7};
  static constexpr const char* MobileNotificationRegularListTalkCharacter = "ネルコ";
  // The text of the call a week on, and the hours of the calls on weekdays and at weekends.
  static constexpr const char* MobileNotificationRegular7DayAfter = "なぁ忙しい？俺とも遊ばん？";
  // Hours on the 24-hour clock: 19 is seven in the evening, and weekends are an hour earlier.
  static constexpr int MobileNotificationRegularHourWeekday = 19;
  static constexpr int MobileNotificationRegularHourWeekend = 18;
  static const std::array<std::string, 2>& MobileNotificationRegularList();
  static constexpr const char* MobileNotificationExpTankTalkCharacter = "ヨリン";
  static const std::array<std::string, 3>& MobileNotificationExpTankList();

  // ShareToSNS waits the same 0.8 seconds but writes the number itself, so a change to the pause
  // has to be made there as well.
  static constexpr float ShareDelay = 0.8f;
  static constexpr float RewardVideoBgmVolume = 0.25f;
  static constexpr float ScrollRectBottomAdDelete = 180.0f;
  // A different scale from the options dialog's text speed, which is a multiplier from 0.5 to 2.0.
  static constexpr float TextSpeed = 0.07f;
  // A marker and not a text for the player: NameInputField::IsValidate returns either this or the
  // hint below, so callers compare with it to tell whether the name passed.
  static constexpr const char* NameValidateSuccess = "success";
  // The limit of 10 is written into the text, so it has to change together with
  // NameInputField::kMaxLength.
  static constexpr const char* NameValidateError = "ひらがな・カタカナ10字以内で入力して下さい";
  // Used when the save file holds no name. At three kana it passes the name rule itself.
  static constexpr const char* DefaultPlayerName = "ハルネ";
  static constexpr const char* ShareTextFormat =
      "{0}\n\n▼放置育成×タップ恋愛ゲーム\n\u3000『Velmora』\n{1}\n#Velmora";
  static constexpr const char* ShopCountFormatText = "×{0}";
  static constexpr const char* ChanceTimeGaugeItemCount = "×{0}";
  static constexpr const char* ZarnErrorMaintenanceTitle = "確認";
  static constexpr const char* HighLow_MovieResult_Title = "確認";
  static constexpr const char* HighLow_MovieResult_Failed =
      "前回獲得したEXP「{0}」を付与します\nダイアログを閉じると反映されます";
  static constexpr const char* ZarnErrorMaintenancesText =
      "現在、サーバーメンテナンス中のため\n"
      "ゲームをプレイすることができません\n"
      "メンテナンス終了までしばらくお待ちください";
  static constexpr const char* ZarnErrorMaintenanceButtonText = "公式Twitter";
  static constexpr const char* GiftTitlePresentBox = "プレゼント受け取り";
  static constexpr const char* GiftDialogReceiveLimitText = "受取期限：\n";
  // The variant for a gift without a deadline: the same label, already completed with "なし", where
  // the text above leaves its second line to be filled in.
  static constexpr const char* GiftDialogReceiveLimitLocalGiftText = "受取期限：\nなし";
  static constexpr const char* MobileNotificationRegularChannelTitle = "お知らせ";
  static constexpr const char* MobileNotificationRegularChannelDescription = "お知らせ";
  static constexpr const char* MobileNotificationExpTankChannelTitle = "ヨリンの部屋";
  static constexpr const char* MobileNotificationExpTankChannelDescription =
      "EXPが最大までたまった";

  // Settings: the app lays the shipped values over these defaults at start-up.
  static std::string& DeveloperTwitterUrl();
  static std::string& AdUnitID_RewardVideo_Android();
};
