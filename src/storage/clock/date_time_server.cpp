/*
 * Serves the game clock from text in the player save, or from a debug text in the preferences
 * while that switch is on. RequestServerTime starts FetchServerTime, which hands the server's
 * Japan time to ApplyZarnServerTime; that converts it through UTC into the zone from GetTimeZone
 * and stores it. IncrementServerTime moves the clock on and stamps its day into tmp_todays, while
 * SetTodays sets both day stamps, so IsDayChange turns true once a tick passes midnight. The zone
 * is cached in the singleton and rebuilt from records in the common save, or captured from the
 * device when none is initialized.
 */
#include "storage/clock/date_time_server.h"

#include "engine/core/engine.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/singleton.h"
#include "storage/save/save_manager.h"
#include "storage/storage_hooks.h"

namespace {
using File = SaveKey::SaveFileName;
// Japan keeps no daylight saving time, so one fixed offset of 32400 seconds serves the whole year.
constexpr int kJapanOffsetSeconds = 9 * 3600;
constexpr std::string_view kFallbackDateTime = "2018-01-01 00:00:00";

eng::Preferences& Prefs() {
  return *eng::Engine::Current().platform().preferences;
}
std::string PrefKey(SaveKey::PlayerPrefs k) {
  return SaveKey::GetSaveKey(k);
}
std::string ClockKey() {
  return SaveKey::GetSaveKey(SaveKey::Common::datetime);
}

bool Receiving() {
  auto& hooks = StorageHooks::Get();
  return hooks.isInheritanceReceiving && hooks.isInheritanceReceiving();
}

// Rule records of index i, each falling back to its defaults when absent.
template <class T>
T RuleRecord(SaveKey::Common key, int i) {
  // An index that was never stored gives a MyTimeSpan with Days 1, which BuildZone rejects, so a
  // gap in the records costs that rule and not the whole zone.
  return SaveManager::Instance().GetClass<T>(File::common, SaveKey::GetSaveKey(key, {i}), T{});
}
}  // namespace

DateTimeServer& DateTimeServer::Instance() {
  return eng::Singleton<DateTimeServer>::Instance(true);
}

std::string DateTimeServer::GetNowTimeStr() {
  if (IsDebugDateChange())
    return Prefs()
        .Get(PrefKey(SaveKey::PlayerPrefs::debugDateChangeDateTime))
        .value_or(std::string(kDefaultClock));
  return SaveManager::Instance().GetString(File::player, ClockKey(), kDefaultClock);
}

DateTime DateTimeServer::GetNowTime() {
  // The clock is only ever written in its own form; a damaged text falls back rather than crash.
  auto t = DateTime::Parse(GetNowTimeStr());
  return t ? *t : *DateTime::Parse(kDefaultClock);
}

std::string DateTimeServer::GetNowDay() {
  return GetNowTime().DayText("-");
}

DateTime DateTimeServer::GetDateTime(std::optional<std::string_view> datetime) {
  if (!datetime) {
    eng::LogWarning("引数がNullです");
    return *DateTime::Parse(kFallbackDateTime);
  }
  if (auto t = DateTime::Parse(*datetime)) return *t;
  eng::LogWarning(std::string(*datetime) + "をDateTime型に変換できませんでした。不正な引数です");
  return *DateTime::Parse(kFallbackDateTime);
}

// Writes the game clock even while the debug clock is on, though readers then still get the debug
// text. The day stamps are not written here; tmp_todays follows at the next IncrementServerTime.
void DateTimeServer::ApplyZarnServerTime(std::string_view japanDatetime) {
  if (Receiving()) return;
  auto japan = DateTime::Parse(japanDatetime);
  if (!japan) {
    // A time that does not read leaves the clock alone rather than sending it back to 2018.
    eng::LogWarning(std::string(japanDatetime) +
                    "をDateTime型に変換できませんでした。不正な引数です");
    return;
  }
  const std::string local = ConvertJapanTimeToTimeZoneTime(*japan).ToText();
  eng::LogInfo("日本時間" + std::string(japanDatetime) + "convertTimeZone : " + local);
  // Stored before the notification, so that a listener reading the clock gets the new time.
  SaveManager::Instance().SetString(File::player, ClockKey(), local);
  if (auto& post = StorageHooks::Get().postNotification) post("OnServerTimeUpdated");
}

// Writes back to the source it read, so the game clock does not tick while the debug clock runs.
// From 2018-05-17 23:59:59 the clock becomes 2018-05-18 00:00:00 and tmp_todays 2018-05-18, while
// todays keeps the 17th.
void DateTimeServer::IncrementServerTime() {
  const DateTime t = GetNowTime().AddSeconds(1);
  if (IsDebugDateChange())
    Prefs().Set(PrefKey(SaveKey::PlayerPrefs::debugDateChangeDateTime), t.ToText());
  else
    SaveManager::Instance().SetString(File::player, ClockKey(), t.ToText());
  Prefs().Set(PrefKey(SaveKey::PlayerPrefs::tmp_todays), t.DayText("-"));
}

void DateTimeServer::SetTodays() {
  const std::string day = GetNowDay();
  Prefs().Set(PrefKey(SaveKey::PlayerPrefs::todays), day);
  Prefs().Set(PrefKey(SaveKey::PlayerPrefs::tmp_todays), day);
  Prefs().Flush();
}

// Tests for difference, not order, so a clock set back a day counts too. With neither stamp stored
// both read kNoDay and no change is reported.
bool DateTimeServer::IsDayChange() {
  auto todays = Prefs().Get(PrefKey(SaveKey::PlayerPrefs::todays)).value_or(std::string(kNoDay));
  auto tmp = Prefs().Get(PrefKey(SaveKey::PlayerPrefs::tmp_todays)).value_or(std::string(kNoDay));
  return todays != tmp;
}

bool DateTimeServer::IsDebugDateChange() {
  auto v = Prefs().Get(PrefKey(SaveKey::PlayerPrefs::debugDateChange));
  return v && save_text::ToInt(*v) != 0;
}

void DateTimeServer::SetDebugDateChange(bool flg) {
  Prefs().Set(PrefKey(SaveKey::PlayerPrefs::debugDateChange), flg ? "1" : "0");
}

double DateTimeServer::GetTimeSpan(const DateTime& datetime) {
  return GetNowTime().ToSeconds() - datetime.ToSeconds();
}

bool DateTimeServer::IsBetweenCurrentTime(const DateTime& from, const DateTime& to) {
  const DateTime now = GetNowTime();
  return from <= now && now <= to;
}

// 2018-05-17 17:00:00 gives 20180517_170000.
std::string DateTimeServer::TemporaryStamp() {
  return GetNowTime().ToText("", "_", "");
}

// The saved record is read on each call, and the cached zone is used only while that record says
// it is initialized. The reference points into zone_, so don't keep it across ClearMyTimeZone or a
// rebuild.
const Zone& DateTimeServer::GetTimeZone() {
  auto& save = SaveManager::Instance();
  const std::string key = SaveKey::GetSaveKey(SaveKey::Common::TimeZone);
  MyTimeZone record = save.GetClass<MyTimeZone>(File::common, key, MyTimeZone{});
  if (zone_ && record.isInitialized) return *zone_;
  std::string prefix;
  if (record.isInitialized) {
    std::vector<MyAdjustmentRule> dates;
    std::vector<MyTimeSpan> deltas;
    std::vector<MyTransitionTime> ends, starts;
    // The four lists grow together so that index i is the same rule in each; 64 bounds the loop
    // whatever count the save holds.
    for (int i = 0; i < record._adjustmentRuleCount && i < 64; ++i) {
      dates.push_back(RuleRecord<MyAdjustmentRule>(SaveKey::Common::TZARDate, i));
      deltas.push_back(RuleRecord<MyTimeSpan>(SaveKey::Common::TZARTimeSpan, i));
      ends.push_back(RuleRecord<MyTransitionTime>(SaveKey::Common::TZARTransitionTimeEnd, i));
      starts.push_back(RuleRecord<MyTransitionTime>(SaveKey::Common::TZARTransitionTimeStart, i));
    }
    zone_ = BuildZone(record, dates, deltas, ends, starts);
    prefix = "TimeZone設定済み:";
  } else {
    ZoneCapture c = CaptureDeviceZone();
    save.SetClass(File::common, key, c.record);
    // Uses the same keys and indices that the branch above reads, so a later run rebuilds this
    // zone without asking the device.
    for (int i = 0; i < static_cast<int>(c.dates.size()); ++i) {
      save.SetClass(File::common, SaveKey::GetSaveKey(SaveKey::Common::TZARDate, {i}), c.dates[i]);
      save.SetClass(File::common, SaveKey::GetSaveKey(SaveKey::Common::TZARTimeSpan, {i}),
                    c.deltas[i]);
      save.SetClass(File::common, SaveKey::GetSaveKey(SaveKey::Common::TZARTransitionTimeEnd, {i}),
                    c.ends[i]);
      save.SetClass(File::common,
                    SaveKey::GetSaveKey(SaveKey::Common::TZARTransitionTimeStart, {i}),
                    c.starts[i]);
    }
    save.Save(File::common);
    zone_ = BuildZone(c.record, c.dates, c.deltas, c.ends, c.starts);
    prefix = "TimeZone設定する:";
  }
  eng::LogInfo(prefix + zone_->standardName + " daylN:" + zone_->daylightName);
  return *zone_;
}

DateTime DateTimeServer::ConvertJapanTimeToTimeZoneTime(const DateTime& japanTime) {
  auto& self = Instance();
  // Only a zone already cached takes this shortcut. Before that the time goes through UTC, where a
  // nine-hour base offset without daylight rules gives the same result.
  if (self.zone_ && self.zone_->standardName == "JST") {
    eng::LogInfo("タイムゾーンが日本なので変換しない");
    return japanTime;
  }
  // 12:00 in Japan is 03:00 UTC, which a zone one hour ahead of UTC shows as 04:00.
  const DateTime utc = japanTime.AddSeconds(-kJapanOffsetSeconds);
  return self.GetTimeZone().FromUtc(utc);
}

void DateTimeServer::RequestServerTime(std::function<void()> action) {
  auto& self = Instance();
  eng::StartRoutine(&self, self.FetchServerTime(std::move(action)));
}

// Takes the callback by value so that it lives in the coroutine across the frames spent waiting. A
// failed request ends without calling it.
eng::Routine DateTimeServer::FetchServerTime(std::function<void()> action) {
  auto& hooks = StorageHooks::Get();
  eng::HttpRequest request;
  request.url = (hooks.productionBackendBase ? hooks.productionBackendBase() : std::string()) +
                "/api/times.php";
  request.timeoutSeconds = 60;
  auto transfer = eng::Engine::Current().platform().http->Send(std::move(request));
  // A loop rather than a predicate holding the transfer: g++ 12 frees the captures of a
  // temporary inside co_await twice.
  while (!transfer->Done()) co_await eng::NextFrame();
  const auto& response = transfer->Response();
  std::optional<eng::JsonValue> json;
  if (response.ok()) json = eng::JsonValue::Parse(response.body);
  // Without a readable "datetime" the answer counts as a failed request.
  if (!json || !(*json)["datetime"].IsString() ||
      !DateTime::Parse((*json)["datetime"].ToString())) {
    eng::LogWarning("サーバー時間の取得に失敗しました: " + response.error);
    if (hooks.showRequestError) hooks.showRequestError(-2);
    co_return;
  }
  // The clock is set before the callback runs. While an inheritance is being received the time is
  // ignored, yet the callback still runs.
  ApplyZarnServerTime((*json)["datetime"].ToString());
  if (action) action();
}
