// Login days: the first day of an installation counts quietly; every later new day sends the
// login event (and, once, the first-launch events), counts a day and resets the daily quests.
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/app_services/common_manager.h"
#include "framework/framework_hooks.h"
#include "storage/clock/date_time_server.h"
#include "storage/save/save_key.h"
#include "storage/save/save_manager.h"

namespace {

using File = SaveKey::SaveFileName;
using Key = SaveKey::Common;

std::string K(Key key) {
  return SaveKey::GetSaveKey(key);
}

// Drops the time of day so that comparing two results compares calendar days only.
DateTime DayOf(const DateTime& t) {
  return DateTime{t.year, t.month, t.day};
}

}  // namespace

// This getter also writes: if no date is stored yet, it saves today and counts the first day. The
// read below then finds the date it has just stored.
DateTime CommonManager::GetLatestLoginDate() {
  auto& save = SaveManager::Instance();
  if (!save.ContainsKey(File::common, K(Key::LatestLoginDate))) {
    eng::LogError("初回ログイン時");
    SaveLatestLoginDate();
    AddLoginDayCount(1);
  }
  return DayOf(DateTimeServer::GetDateTime(save.GetString(File::common, K(Key::LatestLoginDate))));
}

void CommonManager::SaveLatestLoginDate() {
  SaveManager::Instance()
      .SetString(File::common, K(Key::LatestLoginDate), DateTimeServer::GetNowDay())
      .Save(File::common);
}

// On a new installation GetLatestLoginDate stores today itself, so the two days match and the
// block below is skipped. That is why the first day is counted without a login event.
void CommonManager::CheckLoginDateUpdate() {
  const DateTime today = DayOf(DateTimeServer::GetDateTime(DateTimeServer::GetNowDay()));
  const DateTime last = GetLatestLoginDate();
  if (!(today == last)) {
    eng::LogInfo(eng::Format("日付変わった:{0}-{1}", today.DayText(), last.DayText()));
    if (auto& send = FrameworkUpcalls::Get().sendLogin) send();
    // Storing today is what ends the change: without it, the next check would see the old date
    // again and count the same day twice.
    SaveLatestLoginDate();
    AddLoginDayCount(1);
    SaveAppLaunch();
  }
  eng::LogWarning(eng::Format("ログイン{0}日目", GetLoginDayCount()));
}

int CommonManager::GetLoginDayCount() {
  return SaveManager::Instance().GetInt(File::common, K(Key::LoginDayCount), 0);
}

// Adding to the count also resets the daily quests, after the save. Both callers rely on that, so
// the first day of an installation resets them too.
void CommonManager::AddLoginDayCount(int addCount) {
  SaveManager::Instance()
      .SetInt(File::common, K(Key::LoginDayCount), GetLoginDayCount() + addCount)
      .Save(File::common);
  if (auto& reset = FrameworkUpcalls::Get().initDailyQuest) reset();
}

bool CommonManager::IsAppLaunch() {
  return SaveManager::Instance().GetBool(File::common, K(Key::AppLaunch), false);
}

// Sets the flag once and returns early afterwards, which spares the save file a needless write on
// later days.
void CommonManager::SaveAppLaunch() {
  if (IsAppLaunch()) return;
  SaveManager::Instance().SetBool(File::common, K(Key::AppLaunch), true).Save(File::common);
}

// With no bonus date stored it gives 1 January 1980, a day long past, so callers need no separate
// case for a player without one. Unlike GetLatestLoginDate, it stores nothing.
DateTime CommonManager::GetLoginBonusLastDate() {
  return DateTimeServer::GetDateTime(
      SaveManager::Instance().GetString(File::common, K(Key::GetLoginBonusLastDate), "1980-01-01"));
}

void CommonManager::SaveGetLoginBonusLastDate() {
  SaveManager::Instance()
      .SetString(File::common, K(Key::GetLoginBonusLastDate), DateTimeServer::GetNowDay())
      .Save(File::common);
}

// Reads the stored count, adds to it and saves, then reports to the quest hook, so the new count
// is already in place when the hook runs.
void CommonManager::AddShareCount(int addCount) {
  SaveManager::Instance()
      .SetInt(File::common, K(Key::ShareCount), GetShareCount() + addCount)
      .Save(File::common);
  if (auto& report = FrameworkUpcalls::Get().reportShareQuest) report();
}
