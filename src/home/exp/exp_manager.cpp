/*
 * Keeps the EXP and the time of the tank's last emptying in the save files and mirrors them into
 * observable values. The save is the source: GetExp reads it each time, and the observable follows
 * only when a writer asks for sync. The tank's text is derived from the saved time, not counted
 * up, so time spent outside the game is included. Update refreshes it about once a second until it
 * reads MAX, and ResetExpTank starts it again.
 */
#include "home/exp/exp_manager.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/singleton.h"
#include "home/exp/gauge_rules.h"
#include "storage/clock/date_time_server.h"
#include "storage/save/save_manager.h"
#include "story/progress/story_manager.h"

namespace {

constexpr auto kStory = SaveKey::SaveFileName::story;
constexpr auto kPlayer = SaveKey::SaveFileName::player;
// Used when no time is saved yet; the span is then decades long, so the tank reads as full.
constexpr const char* kNeverEmptied = "1970-01-01 00:00:00";

std::string ExpKey() {
  return SaveKey::GetSaveKey(SaveKey::Story::Exp);
}
std::string TankKey() {
  return SaveKey::GetSaveKey(SaveKey::Player::LatestGetExpTankDatetime);
}

}  // namespace

std::string ExpTankTimerText(double seconds) {
  // 25509 s gives 7:05:09 and 28800 s gives MAX. A negative span, as after a clock set back, shows
  // 0:00:00.
  const long long s = static_cast<long long>(std::floor(seconds));
  const long long hours = s / 3600;
  if (hours >= ExpManager::kExpTankLimitHour) return "MAX";
  const long long rest = s < 0 ? 0 : s;
  return eng::Format("{0}:{1:D2}:{2:D2}", rest / 3600, rest / 60 % 60, rest % 60);
}

ExpManager& ExpManager::Instance() {
  // Must be asked before Instance makes the object, since only the first call loads the saved EXP
  // and starts the timer.
  const bool fresh = !eng::Singleton<ExpManager>::Exists();
  ExpManager& m = eng::Singleton<ExpManager>::Instance(false);
  if (fresh) {
    m._exp.SetValue(GetExp());
    m.Initialized();
  }
  return m;
}

void ExpManager::Initialized() {
  StartExpTankTimer();
}

eng::ObservableValue<int>& ExpManager::ExpProperty() {
  return Instance()._exp;
}
eng::ObservableValue<std::string>& ExpManager::ExpTankTimerProperty() {
  return Instance()._expTankTimer;
}

int ExpManager::GetExp() {
  return SaveManager::Instance().GetInt(kStory, ExpKey(), 0);
}

void ExpManager::AddExp(int addExp, bool sync) {
  if (StoryManager::NowStoryLevelProperty().Value() == StoryLevel::Clear) return;
  // Builds on the saved amount, so gains added without sync are not lost: from 30, adding 6
  // silently and then 4 with sync publishes 40.
  SetExp(GetExp() + addExp, sync);
}

void ExpManager::SetExp(int exp, bool sync) {
  // Saved before the subscribers are told, so one that calls GetExp reads the new amount.
  SaveManager::Instance().SetInt(kStory, ExpKey(), exp).Save(kStory);
  if (sync) Instance()._exp.SetValue(exp);
}

int ExpManager::GetLevelExpMax(StoryLevel level) {
  return LevelExpMax(level);
}

bool ExpManager::IsUnlockExpTank() {
  return StoryManager::IsUnlockStory(StoryBranch::Lv02_60);
}

DateTime ExpManager::GetLatestGetExpTankDatetime() {
  return DateTimeServer::GetDateTime(
      SaveManager::Instance().GetString(kPlayer, TankKey(), kNeverEmptied));
}

void ExpManager::SaveLatestGetExpTankDatetime() {
  SaveManager::Instance()
      .SetString(kPlayer, TankKey(), DateTimeServer::GetNowTimeStr())
      .Save(kPlayer);
}

void ExpManager::MinusLatestGetExpTankDatetime(int minutes) {
  // An earlier emptying means a longer filling: moved by 30 minutes, a tank at 7:40:00 is past the
  // limit. A running timer shows this at its next refresh.
  const DateTime moved = GetLatestGetExpTankDatetime().AddSeconds(-60.0 * minutes);
  SaveManager::Instance()
      .SetString(kPlayer, TankKey(), DateTimeServer::GetDateTimeToStr(moved))
      .Save(kPlayer);
}

double ExpManager::GetExpTankTimeSpan() {
  return DateTimeServer::GetTimeSpan(GetLatestGetExpTankDatetime());
}

DateTime ExpManager::GetExpTankMaxDatetime() {
  return GetLatestGetExpTankDatetime().AddSeconds(kExpTankLimitHour * 3600.0);
}

void ExpManager::StartExpTankTimer() {
  // Cleared first, because the update below sets it again at once if eight hours have already
  // passed.
  _isExpTankMax = false;
  _timerRunning = true;
  _timerWait = 0;
  UpdateExpTankTimer();
}

void ExpManager::ResetExpTank() {
  // The new time has to be saved first, as the restarted timer reads it back.
  SaveLatestGetExpTankDatetime();
  Instance().StartExpTankTimer();
}

void ExpManager::UpdateExpTankTimer() {
  const std::string text = ExpTankTimerText(GetExpTankTimeSpan());
  _expTankTimer.SetValue(text);
  if (text == "MAX") {
    _isExpTankMax = true;
    // At the limit the text can no longer change, so the timer rests until StartExpTankTimer is
    // called.
    _timerRunning = false;
  }
}

void ExpManager::Update() {
  if (!_timerRunning) return;
  _timerWait += eng::Time::deltaTime();
  if (_timerWait < 1) return;
  // Subtracting instead of zeroing carries the surplus over: a wait of 1.02 s leaves 0.02 s for
  // the next one.
  _timerWait -= 1;
  UpdateExpTankTimer();
}
