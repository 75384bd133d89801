// The game's single entry for analytics: one routine per game event, each sending it to the
// services it names: the attribution tracker (a token per event), the engine's analytics (an
// event name and a table of parameters) and the app analytics (through FirebaseManager). On this
// platform every one of them lands in the local journal.
#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/scene/component.h"
#include "framework/app_services/zarn_item.h"
#include "services/analytics/analytics_const.h"

class AnalyzeSendManager : public eng::Component {
  ENG_COMPONENT(AnalyzeSendManager, eng::Component)
  ENG_NO_FIELDS

 public:
  static constexpr const char* kTrackerService = "tracker";
  static constexpr const char* kEngineService = "engine_analytics";

  static AnalyzeSendManager& Instance();
  // Starts the app analytics (FirebaseManager::Initialized).
  void Initialized();

  // `tokenKey` is the name of an AdjustConst member; its token is sent.
  static void SendLogin();
  static void SendShowChanceTimeDialog();
  static void SendGoToOfficialTwitter();
  static void SendHouseAdButtonTap();
  static void SendTutorialStart();
  static void SendTutorialComplete();
  static void SendProgressStory(const std::string& tokenKey, int level, int percent);
  static void SendProgressStoryClear(const std::string& tokenKey, int value);
  static void SendQuest(const std::string& content);
  static void SendStoryRetry();
  static void SendItemUse(Zarn::Item item, int useCount);
  static void SendShowReviewDialog();
  static void SendMoveReviewPage();
  static void SendTapHouseAd();
  static void SendVekkAds(const std::string& value);
  static void SendAdvertisement(const std::string& tokenKey, const std::string& content);
  // The general form. `custom` (an object, or null) adds entries after {"parameters": ...},
  // keeping the first of each key.
  static void SendNormalEvent(AnalyticsConst::eventStatus status, const std::string& eventName,
                              const std::string& tokenKey, const std::string& parameters,
                              const eng::JsonValue& custom = {});

 private:
  static void SendTracker(const std::string& tokenKey);
  static void SendEngine(const std::string& eventName, const eng::JsonValue& params);
  // The common shape of the "Other" events: engine {content: 1}, app content = 1.
  static void SendOther(const char* content);
};
