// The adapter to the app analytics and push messaging service: starts it, turns collection on
// once it can run, opens the web page that a push message names, and logs the analytics events.
// On this platform the service is a bounded local journal (eng::DeviceServices::Track).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/component.h"

class FirebaseManager : public eng::Component {
  ENG_COMPONENT(FirebaseManager, eng::Component)
  ENG_NO_FIELDS

 public:
  static constexpr const char* keyIsURL = "url";
  static constexpr const char* kService = "app_analytics";

  static FirebaseManager& Instance();
  // Runs the readiness check; when it passes, collection goes on and the push handlers are
  // registered (once for the whole run, however often the title scene starts).
  void Initialized();
  void InitializeAnalytics();
  void InitializeMessaging();
  void InitializedAll();
  bool collectionEnabled() const { return collectionEnabled_; }

  static void OnTokenReceived(const std::string& token);
  // Opens the message's "url" when it is an http or https address; anything else is refused.
  static void OnMessageReceived(const std::string& dataJson);

  // Each logs one event at once.
  static void SetAnalyticsLogEvent(const std::string& name, const eng::JsonValue& parameters);
  static void SetAnalyticsLogEvent(const std::string& name, const std::string& parameterName,
                                   int parameterValue);
  static void SetAnalyticsLogEvent(const std::string& name, const std::string& parameterName,
                                   const std::string& parameterValue);
  static void SetAnalyticsLogEvent(const std::string& name, const std::string& parameterName,
                                   long long parameterValue);
  static void SetAnalyticsLogEvent(const std::string& name, const std::string& parameterName,
                                   double parameterValue);
  static void SetAnalyticsUserProperty(const std::string& propertyName,
                                       const std::string& property);
  static void SetAnalyticsLogin(const std::string& parameterName, int parameterValue);
  static void SetAnalyticsTutorialBegin(const std::string& parameterName, int parameterValue);
  static void SetAnalyticsTutorialComplete(const std::string& parameterName, int parameterValue);
  static void SetAnalyticsShare(const std::string& contentType, int itemId);
  static void SetAnalyticsPresentOffer(int itemId, const std::string& itemName,
                                       const std::string& itemCategory);
  static void SetAnalyticsJoinGroup(int groupId);
  static void SetAnalyticsPostScore(const std::string& character, int score, int level);
  static void SetAnalyticsUnlockAchievement(int achievementId);
  static void SetAnalyticsEventLevelUp(const std::string& character, int level);
  static void SetAnalyticsSpendVirtualCurrency(const std::string& currencyName,
                                               const std::string& itemName, int value);
  static void SetAnalyticsEarnVirtualCurrency(const std::string& currencyName, int value);
  static void SetAnalyticsEventSelectContent(const std::string& contentType,
                                             const std::string& itemName);

  // Whether an address from a push message may be opened: http or https, nothing else.
  static bool IsOpenablePushUrl(const std::string& url);

 private:
  bool collectionEnabled_ = false;
};
