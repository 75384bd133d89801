/*
 * Turns game events into entries for up to three services. The public routines choose names and
 * values, then pass them to SendTracker, which swaps a key for its token, to SendEngine, which
 * writes a JSON object, and to the static FirebaseManager calls. The senders do not depend on
 * Initialized having run, as it merely forwards to FirebaseManager. When the platform has no
 * device services, the events are dropped silently.
 */
#include "services/analytics/analyze_send_manager.h"

#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/scene/singleton.h"
#include "framework/app_services/common_manager.h"
#include "services/analytics/adjust_const.h"
#include "services/analytics/firebase_manager.h"

namespace {

using AC = AnalyticsConst;

// Builds the one-entry object that most engine events use: One("Login", 1) gives {"Login": 1}.
eng::JsonValue One(const std::string& key, eng::JsonValue value) {
  auto o = eng::JsonValue::Object();
  o.Set(key, std::move(value));
  return o;
}

}  // namespace

AnalyzeSendManager& AnalyzeSendManager::Instance() {
  return eng::Singleton<AnalyzeSendManager>::Instance(/*persistent=*/true);
}

void AnalyzeSendManager::Initialized() {
  FirebaseManager::Instance().Initialized();
}

void AnalyzeSendManager::SendTracker(const std::string& tokenKey) {
  // An empty key means the event has no tracker side, so it is skipped without a warning. An
  // unknown key is reported below, since it is probably a misspelt name.
  if (tokenKey.empty()) return;
  std::string token = AdjustConst::Token(tokenKey);
  if (token.empty()) {
    eng::LogWarning("トラッカーのトークンがありません: " + tokenKey);
    return;
  }
  auto params = eng::JsonValue::Object();
  // The token says little to a reader of the journal, so the readable name travels with it.
  params.Set("name", tokenKey);
  if (auto* s = eng::Engine::Current().platform().services)
    s->Track(kTrackerService, token, params.Dump());
}

void AnalyzeSendManager::SendEngine(const std::string& eventName, const eng::JsonValue& params) {
  if (auto* s = eng::Engine::Current().platform().services)
    s->Track(kEngineService, eventName, params.Dump());
}

void AnalyzeSendManager::SendOther(const char* content) {
  SendEngine(AC::CustomEventName_Other, One(content, 1));
  FirebaseManager::SetAnalyticsLogEvent(AC::CustomEventName_Other, content, 1);
}

void AnalyzeSendManager::SendLogin() {
  // A first launch sends its own events and then the ordinary login as well, so logins include
  // first launches. The app analytics get just the login.
  const bool firstLaunch = !CommonManager::IsAppLaunch();
  if (firstLaunch) {
    SendTracker(AdjustConst::Progress_FirstLaunch);
    SendEngine(AC::CustomEventName_Progress, One(AC::Content_FirstOpen, 1));
  }
  SendEngine(AC::CustomEventName_Progress, One(AC::Content_Login, 1));
  FirebaseManager::SetAnalyticsLogin(AC::Content_Login, 1);
}

void AnalyzeSendManager::SendShowChanceTimeDialog() {
  SendTracker(AdjustConst::Other_ShowChanceTimeDialog);
  SendOther(AC::Content_ShowChanceTimeDialog);
}

void AnalyzeSendManager::SendGoToOfficialTwitter() {
  SendTracker(AdjustConst::Other_Twitter);
  SendOther(AC::Content_OfficialTwitter);
}

void AnalyzeSendManager::SendHouseAdButtonTap() {
  SendTracker(AdjustConst::Other_HouseAdButtonTap);
  SendOther(AC::Content_HouseAdButtonTap);
}

void AnalyzeSendManager::SendTutorialStart() {
  SendTracker(AdjustConst::Progress_Lv01_TutorialStart);
  SendEngine(AC::CustomEventName_Progress, One(AC::Content_TutorialBegin, 1));
  FirebaseManager::SetAnalyticsTutorialBegin(AC::Content_TutorialBegin, 1);
}

void AnalyzeSendManager::SendTutorialComplete() {
  SendTracker(AdjustConst::Progress_Lv01_TutorialClear);
  SendEngine(AC::CustomEventName_Progress, One(AC::Content_TutorialComplete, 1));
  FirebaseManager::SetAnalyticsTutorialComplete(AC::Content_TutorialComplete, 1);
}

// The tokenKey carries the story branch, while level is a plain number. For "Progress_Lv06A_30"
// with level 6 and percent 30, the other two services receive "Lv6_30%", without the branch
// letter.
void AnalyzeSendManager::SendProgressStory(const std::string& tokenKey, int level, int percent) {
  SendTracker(tokenKey);
  std::string text = eng::Format("Lv{0}_{1}%", level, percent);
  SendEngine(AC::CustomEventName_Progress, One(AC::Content_Progress_Lv, text));
  FirebaseManager::SetAnalyticsLogEvent(AC::CustomEventName_Progress, AC::Content_Progress_Lv,
                                        text);
}

void AnalyzeSendManager::SendProgressStoryClear(const std::string& tokenKey, int value) {
  SendTracker(tokenKey);
  // Zero means there is no ending number to report, so the tracker event is the whole message.
  if (value == 0) return;
  SendEngine(AC::CustomEventName_Progress, One(AC::Content_Progress_End, value));
  FirebaseManager::SetAnalyticsLogEvent(AC::CustomEventName_Progress, AC::Content_Progress_End,
                                        value);
  // Besides the event, the ending is stored as a user property, whose value must be text.
  FirebaseManager::SetAnalyticsUserProperty(AC::Content_Progress_End, std::to_string(value));
}

void AnalyzeSendManager::SendQuest(const std::string& content) {
  SendEngine(AC::CustomEventName_GetQuestReward, One(content, 1));
  FirebaseManager::SetAnalyticsLogEvent(AC::CustomEventName_GetQuestReward, content, 1);
}

void AnalyzeSendManager::SendStoryRetry() {
  SendEngine(AC::CustomEventName_Other, One(AC::Content_Retry, 1));
  FirebaseManager::SetAnalyticsLogEvent(AC::CustomEventName_Other, AC::Content_ItemUse, 1);
}

// The item's enum name becomes the parameter key and the count its value, so renaming an
// enumerator changes the recorded key.
void AnalyzeSendManager::SendItemUse(Zarn::Item item, int useCount) {
  std::string name(eng::EnumName(item));
  SendEngine(AC::CustomEventName_UseItem, One(name, useCount));
  FirebaseManager::SetAnalyticsLogEvent(AC::CustomEventName_UseItem, name, useCount);
}

void AnalyzeSendManager::SendShowReviewDialog() {
  SendOther(AC::Content_ShowReviewDialog);
}
void AnalyzeSendManager::SendMoveReviewPage() {
  SendOther(AC::Content_MoveReviewPage);
}
void AnalyzeSendManager::SendTapHouseAd() {
  SendOther(AC::Content_TapHouseAd);
}

void AnalyzeSendManager::SendVekkAds(const std::string& value) {
  SendEngine(AC::CustomEventName_Other, One(AC::Content_VekkAds, value));
  FirebaseManager::SetAnalyticsLogEvent(AC::CustomEventName_Other, AC::Content_VekkAds, value);
}

// The tracker key and the content are independent: the first must be a known AdjustConst name, the
// second is free text used as the parameter key.
void AnalyzeSendManager::SendAdvertisement(const std::string& tokenKey,
                                           const std::string& content) {
  SendTracker(tokenKey);
  SendEngine(AC::CustomEventName_Advertisement, One(content, 1));
  FirebaseManager::SetAnalyticsLogEvent(AC::CustomEventName_Advertisement, content, 1);
}

// Builds the parameters once and lets the status choose the receivers. An empty eventName silences
// both analytics services, so at most the tracker event goes out.
void AnalyzeSendManager::SendNormalEvent(AC::eventStatus status, const std::string& eventName,
                                         const std::string& tokenKey, const std::string& parameters,
                                         const eng::JsonValue& custom) {
  auto data = eng::JsonValue::Object();
  // Set first so that it wins over a custom entry of the same key. With parameters "a" and custom
  // {"parameters": "b", "x": 2}, the data is {"parameters": "a", "x": 2}.
  if (!parameters.empty()) data.Set("parameters", parameters);
  if (custom.IsObject())
    for (auto& [key, value] : custom.Members())
      if (!data.Has(key)) data.Set(key, value);
  // The app analytics take every value as text.
  auto appParams = eng::JsonValue::Object();
  // Strings are passed as they are, because Dump would add quotes to them. In the example above, x
  // becomes the text "2" for the app analytics, while the engine's keep the number.
  for (auto& [key, value] : data.Members())
    appParams.Set(key, value.IsString() ? value : eng::JsonValue(value.Dump()));
  const bool named = !eventName.empty();
  auto engine = [&] {
    if (named) SendEngine(eventName, data);
  };
  auto app = [&] {
    if (named) FirebaseManager::SetAnalyticsLogEvent(eventName, appParams);
  };
  switch (status) {
    case AC::eventStatus::adjust:
      SendTracker(tokenKey);
      break;
    case AC::eventStatus::unityAnalytics:
      engine();
      break;
    case AC::eventStatus::firebaseAnalytics:
      app();
      break;
    case AC::eventStatus::otherAdjust:
      engine();
      app();
      break;
    // Covers eventStatus::all: all three services, the tracker first.
    default:
      SendTracker(tokenKey);
      engine();
      app();
      break;
  }
}
