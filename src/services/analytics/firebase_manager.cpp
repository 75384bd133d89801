/*
 * Writes app analytics events to the device journal and handles push messages. The logging calls
 * build a JSON object and pass it through Log, with LogOne for a single parameter. Start-up turns
 * collection on and then registers the push handler, which checks the address in a message before
 * handing it to the system. Two flags prevent repeats: one in the component for collection, one
 * held by the engine for the push handler.
 */
#include "services/analytics/firebase_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/scene/singleton.h"

namespace {

eng::DeviceServices* Services() {
  return eng::Engine::Current().platform().services;
}

void Log(const std::string& event, const eng::JsonValue& params) {
  // Without device services the event is dropped; callers get no sign of it.
  if (auto* s = Services()) s->Track(FirebaseManager::kService, event, params.Dump());
}

template <class V>
void LogOne(const std::string& event, const std::string& name, V value) {
  auto params = eng::JsonValue::Object();
  params.Set(name, value);
  Log(event, params);
}

// Registration of the push handlers lives as long as the engine: one per run.
struct PushRegistration {
  bool registered = false;
};

}  // namespace

FirebaseManager& FirebaseManager::Instance() {
  return eng::Singleton<FirebaseManager>::Instance(/*persistent=*/true);
}

void FirebaseManager::Initialized() {
  // The local journal is always available, so the check passes at once.
  InitializeAnalytics();
  InitializeMessaging();
}

void FirebaseManager::InitializedAll() {
  InitializeAnalytics();
  InitializeMessaging();
}

void FirebaseManager::InitializeAnalytics() {
  // A repeated start leaves a single "collection_enabled" entry per component.
  if (collectionEnabled_) return;
  collectionEnabled_ = true;
  Log("collection_enabled", eng::JsonValue::Object());
}

void FirebaseManager::InitializeMessaging() {
  // The flag belongs to the engine rather than to this component, so a newly created component
  // does not register a second handler. The handler captures nothing and calls a static method, so
  // it does not depend on a component staying alive.
  auto& reg = eng::Engine::Current().Global<PushRegistration>();
  if (reg.registered) return;
  reg.registered = true;
  if (auto* s = Services())
    s->OnPushMessage([](const std::string& data) { OnMessageReceived(data); });
  OnTokenReceived("");
}

void FirebaseManager::OnTokenReceived(const std::string&) {
  // The token itself never goes to the log.
  eng::LogInfo("プッシュ通知のトークンを受け取りました");
}

// Accepts a web address by its scheme, a non-empty host part and the absence of blanks. It does
// not check whether the host exists or is well formed.
bool FirebaseManager::IsOpenablePushUrl(const std::string& url) {
  // The lower-case copy serves only to compare the scheme, so an upper-case HTTPS is accepted too.
  // The remainder is cut from the original; both have the same length, so the offsets 8 and 7 fit
  // either.
  std::string lower = url;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  auto startsWith = [&](std::string_view p) { return lower.rfind(p, 0) == 0; };
  std::string_view rest;
  if (startsWith("https://"))
    rest = std::string_view(url).substr(8);
  else if (startsWith("http://"))
    rest = std::string_view(url).substr(7);
  else
    return false;
  // Rejects a bare scheme and one followed by a third slash, where the host would be empty.
  if (rest.empty() || rest.front() == '/') return false;
  // No blanks or control characters: the address goes to the system as one argument.
  return std::none_of(rest.begin(), rest.end(),
                      [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

// Handles the data of one push message. Unreadable JSON, or JSON that is not an object, is logged
// and dropped; keys other than "url" are ignored, and the comparison is case-sensitive.
void FirebaseManager::OnMessageReceived(const std::string& dataJson) {
  auto data = eng::JsonValue::Parse(dataJson);
  if (!data || !data->IsObject()) {
    eng::LogWarning("プッシュ通知のデータが読めません");
    return;
  }
  for (const auto& key : data->Keys()) {
    if (key != keyIsURL) continue;
    const eng::JsonValue& value = (*data)[key];
    // A number, null or other non-string value turns into an empty text, which has no scheme and
    // is refused by the check below.
    std::string url = value.IsString() ? value.ToString() : std::string();
    if (!IsOpenablePushUrl(url)) {
      eng::LogWarning("プッシュ通知のURLを開きません: " + url);
      continue;
    }
    if (auto* s = Services()) s->OpenUrl(url);
  }
}

void FirebaseManager::SetAnalyticsLogEvent(const std::string& name,
                                           const eng::JsonValue& parameters) {
  Log(name, parameters);
}
void FirebaseManager::SetAnalyticsLogEvent(const std::string& name,
                                           const std::string& parameterName, int value) {
  LogOne(name, parameterName, value);
}
void FirebaseManager::SetAnalyticsLogEvent(const std::string& name,
                                           const std::string& parameterName,
                                           const std::string& value) {
  LogOne(name, parameterName, value);
}
void FirebaseManager::SetAnalyticsLogEvent(const std::string& name,
                                           const std::string& parameterName, long long value) {
  // Converted to double, which holds integers exactly up to 2^53 (9007199254740992); larger ones
  // may be rounded.
  LogOne(name, parameterName, static_cast<double>(value));
}
void FirebaseManager::SetAnalyticsLogEvent(const std::string& name,
                                           const std::string& parameterName, double value) {
  LogOne(name, parameterName, value);
}
// Recorded as an ordinary "user_property" event with the property's name as the key, so the
// journal keeps a history of values rather than just the latest.
void FirebaseManager::SetAnalyticsUserProperty(const std::string& propertyName,
                                               const std::string& property) {
  LogOne("user_property", propertyName, property);
}
// The event name is fixed here and the caller supplies just the parameter. SendLogin's call is
// recorded as "login" with {"Login": 1}.
void FirebaseManager::SetAnalyticsLogin(const std::string& parameterName, int value) {
  LogOne("login", parameterName, value);
}
void FirebaseManager::SetAnalyticsTutorialBegin(const std::string& parameterName, int value) {
  LogOne("tutorial_begin", parameterName, value);
}
void FirebaseManager::SetAnalyticsTutorialComplete(const std::string& parameterName, int value) {
  LogOne("tutorial_complete", parameterName, value);
}
// The events from here on fix their parameter keys as well as their names, so callers pass values
// alone.
void FirebaseManager::SetAnalyticsShare(const std::string& contentType, int itemId) {
  auto p = eng::JsonValue::Object();
  p.Set("content_type", contentType);
  p.Set("item_id", itemId);
  Log("share", p);
}
void FirebaseManager::SetAnalyticsPresentOffer(int itemId, const std::string& itemName,
                                               const std::string& itemCategory) {
  auto p = eng::JsonValue::Object();
  p.Set("item_id", itemId);
  p.Set("item_name", itemName);
  p.Set("item_category", itemCategory);
  Log("present_offer", p);
}
void FirebaseManager::SetAnalyticsJoinGroup(int groupId) {
  LogOne("join_group", "group_id", groupId);
}
void FirebaseManager::SetAnalyticsPostScore(const std::string& character, int score, int level) {
  auto p = eng::JsonValue::Object();
  p.Set("character", character);
  p.Set("score", score);
  p.Set("level", level);
  Log("post_score", p);
}
void FirebaseManager::SetAnalyticsUnlockAchievement(int achievementId) {
  LogOne("unlock_achievement", "achievement_id", achievementId);
}
void FirebaseManager::SetAnalyticsEventLevelUp(const std::string& character, int level) {
  auto p = eng::JsonValue::Object();
  p.Set("character", character);
  p.Set("level", level);
  Log("level_up", p);
}
// The currency comes first and the item second. Both are strings, so swapped arguments compile and
// end up under the wrong keys.
void FirebaseManager::SetAnalyticsSpendVirtualCurrency(const std::string& currencyName,
                                                       const std::string& itemName, int value) {
  auto p = eng::JsonValue::Object();
  p.Set("item_name", itemName);
  p.Set("virtual_currency_name", currencyName);
  p.Set("value", value);
  Log("spend_virtual_currency", p);
}
// Uses the same currency and value keys as the spending event, so the two can be compared; there
// is no item here.
void FirebaseManager::SetAnalyticsEarnVirtualCurrency(const std::string& currencyName, int value) {
  auto p = eng::JsonValue::Object();
  p.Set("virtual_currency_name", currencyName);
  p.Set("value", value);
  Log("earn_virtual_currency", p);
}
void FirebaseManager::SetAnalyticsEventSelectContent(const std::string& contentType,
                                                     const std::string& itemName) {
  auto p = eng::JsonValue::Object();
  p.Set("content_type", contentType);
  p.Set("item_name", itemName);
  Log("select_content", p);
}
