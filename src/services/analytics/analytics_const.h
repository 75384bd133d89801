// The event and parameter names of the engine's and the app analytics events.
#pragma once

// The CustomEventName_ texts are event names and the Content_ texts are parameter keys inside
// them. The texts are what gets recorded, and they can differ from the identifiers, so renaming
// one splits its records into two series.
struct AnalyticsConst {
  static constexpr const char* CustomEventName_Advertisement = "Advertisement";
  static constexpr const char* CustomEventName_Progress = "Progress";
  static constexpr const char* CustomEventName_GetQuestReward = "GetQuestReward";
  static constexpr const char* CustomEventName_UseItem = "UseItem";
  static constexpr const char* CustomEventName_Other = "Other";
  // Paired with a text such as "Lv2_30%", not with a count.
  static constexpr const char* Content_Progress_Lv = "LvUP";
  // Paired with the ending's number; also used as a user property name.
  static constexpr const char* Content_Progress_End = "End";
  // Sent to the engine's analytics on a first launch, in addition to Content_Login.
  static constexpr const char* Content_FirstOpen = "FirstOpen";
  static constexpr const char* Content_Login = "Login";
  static constexpr const char* Content_TutorialBegin = "TutorialBegin";
  static constexpr const char* Content_TutorialComplete = "TutorialComplete";
  static constexpr const char* Content_SNSShare = "SNSShare";
  static constexpr const char* Content_ShowChanceTimeDialog = "ShowChanceTimeDialog";
  static constexpr const char* Content_OfficialTwitter = "OfficialTwitter";
  static constexpr const char* Content_HouseAdButtonTap = "HouseAdButtonTap";
  static constexpr const char* Content_ItemUse = "ItemUse";
  static constexpr const char* Content_ShowReviewDialog = "ShowReviewDialog";
  static constexpr const char* Content_MoveReviewPage = "MoveReviewPage";
  static constexpr const char* Content_TapHouseAd = "TapHouseAd";
  // Carries the caller's text as its value instead of the count 1.
  static constexpr const char* Content_VekkAds = "VekkAds";
  static constexpr const char* Content_MiniCharaComplete = "MiniCharaComplete";
  static constexpr const char* Content_StillComplete = "StillComplete";
  static constexpr const char* Content_BalloonTap = "BalloonTap";
  static constexpr const char* Content_Retry = "Retry";

  // Which services an event of SendNormalEvent goes to.
  enum class eventStatus {
    // Handled by the default branch of SendNormalEvent, as any unlisted value would be.
    all = 0,
    adjust = 1,
    // Both analytics services, without the tracker.
    otherAdjust = 2,
    unityAnalytics = 3,
    firebaseAnalytics = 4
  };
};
