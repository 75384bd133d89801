/*
 * Reads and writes the player's values as keyed entries of one save file, so the static getters
 * ask the store on each call instead of keeping copies. Counters that quests watch mostly pass
 * through Add, which saves the new value first and then reports it if its predicate accepts that
 * value. The observable members are filled from the file when Instance first creates the object,
 * and SaveName keeps the name in step afterwards. The notification routines only collect the
 * clock, settings and backend hours; the schedule functions decide what is posted.
 */
#include "home/player/player_manager.h"

#include <array>

#include "backend/client/zarn_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/singleton.h"
#include "framework/app_services/common_manager.h"
#include "home/exp/exp_manager.h"
#include "home/home_hooks.h"
#include "home/player/notification_schedule.h"
#include "services/notifications/mobile_notification_manager.h"
#include "storage/audio/audio_manager.h"
#include "storage/audio/sound_keys.h"
#include "storage/clock/date_time_server.h"
#include "storage/save/save_manager.h"
#include "story/progress/story_manager.h"

namespace {

using P = SaveKey::Player;
constexpr auto kFile = SaveKey::SaveFileName::player;

std::string Key(P member) {
  return SaveKey::GetSaveKey(member);
}
SaveManager& Store() {
  return SaveManager::Instance();
}

int GetInt(P m, int def = 0) {
  return Store().GetInt(kFile, Key(m), def);
}
// Each call saves the file, so code that changes several values together should chain the sets and
// save once, as BalloonTapCountUp does.
void SetInt(P m, int v) {
  Store().SetInt(kFile, Key(m), v).Save(kFile);
}
bool GetBool(P m, bool def) {
  return Store().GetBool(kFile, Key(m), def);
}
void SetBool(P m, bool v) {
  Store().SetBool(kFile, Key(m), v).Save(kFile);
}

// Adds to a counter, saves, and tells the quests when `report` holds for the new value.
template <class Report>
void Add(P m, int n, const char* questType, Report report) {
  // The value is saved before the report, so a quest that reads the counter back finds the new
  // one. From 49 with `n` 1, 50 is stored and then tested. Only the end value is tested, not those
  // passed on the way, so the predicates that look for exact numbers rely on steps of 1.
  const int now = GetInt(m) + n;
  SetInt(m, now);
  if (report(now)) HomeHooks::QuestNotice(std::string(eng::EnumName(m)), questType);
}
// For counters whose quests are told of each change, whatever the value.
bool Always(int) {
  return true;
}

constexpr std::array kBalloonTapMilestones{50,   100,  200,  500,  1000, 1500, 2000,
                                           2500, 3000, 3500, 4000, 4500, 5000};

// Calls the senders of both platforms without choosing between them; the channel goes to Android
// alone.
void Post(const ScheduledNotice& n, MobileNotificationManager::Channel channel) {
  MobileNotificationManager::SendAndroid(n.title, n.text, n.fire, channel);
  MobileNotificationManager::SendiOS(n.title, n.text, n.fire);
  eng::LogInfo(n.fire.ToText("/", " ", ":") + " " + n.title + " " + n.text);
}

int PickUniform(int n) {
  return eng::Random::Range(0, n);
}

// Only an exact hit counts: 100 is reported, 99 and 101 are not, and nothing above 5000 is.
bool IsBalloonTapMilestone(int v) {
  return std::find(kBalloonTapMilestones.begin(), kBalloonTapMilestones.end(), v) !=
         kBalloonTapMilestones.end();
}
// True at 50 alone, so the 51st tap and later ones do not report the goal again.
bool IsDailyBalloonTapGoal(int v) {
  return v == 50;
}

}  // namespace

PlayerManager& PlayerManager::Instance() {
  // Must be asked before the next line, which creates the object; afterwards the answer would be
  // yes even on the first call, and Initialized would not run.
  const bool fresh = !eng::Singleton<PlayerManager>::Exists();
  PlayerManager& m = eng::Singleton<PlayerManager>::Instance(false);
  if (fresh) m.Initialized();
  return m;
}

// Copies the saved values into the observables for those who watch them. The static getters do not
// use these copies.
void PlayerManager::Initialized() {
  _name.SetValue(GetName());
  _retryCount.SetValue(GetRetryCount());
  _gameOverCount.SetValue(GetGameOverCount());
}

std::string PlayerManager::GetName() {
  return Store().GetString(kFile, Key(P::Name), kDefaultName);
}
// Observers hear the new name before it reaches the store, so they should use the value they are
// given: GetName would still return the old one at that moment.
void PlayerManager::SaveName(const std::string& name) {
  Instance()._name.SetValue(name);
  Store().SetString(kFile, Key(P::Name), name).Save(kFile);
}

bool PlayerManager::IsTutorialFinish() {
  return GetBool(P::IsTutorialFinish, false);
}
void PlayerManager::TutorialFinish(bool flag) {
  SetBool(P::IsTutorialFinish, flag);
}
bool PlayerManager::IsExpTankTutorialFinish() {
  return GetBool(P::IsExpTankTutorialFinish, false);
}
void PlayerManager::ExpTankTutorialFinish(bool flag) {
  SetBool(P::IsExpTankTutorialFinish, flag);
}
// The item's number is part of the key, so each item has its own counter, 0 until one is stored.
int PlayerManager::GetUseItemCount(Zarn::Item item) {
  return Store().GetInt(kFile, SaveKey::GetSaveKey(P::UseItemCount, {static_cast<int>(item)}), 0);
}

int PlayerManager::GetStoryClearCount() {
  return GetInt(P::StoryClearCount);
}
void PlayerManager::AddStoryClearCount(int n) {
  Add(P::StoryClearCount, n, "Main", Always);
}
int PlayerManager::GetRetryCount() {
  return GetInt(P::RetryCount);
}
void PlayerManager::AddRetryCount(int n) {
  Add(P::RetryCount, n, "Main", Always);
}
int PlayerManager::GetBalloonTapCount() {
  return GetInt(P::BalloonTapCount);
}
void PlayerManager::AddBalloonTapCount() {
  Add(P::BalloonTapCount, 1, "Main", IsBalloonTapMilestone);
}
int PlayerManager::GetDailyBalloonTapCount() {
  return GetInt(P::DailyBalloonTapCount);
}
void PlayerManager::AddDailyBalloonTapCount() {
  Add(P::DailyBalloonTapCount, 1, "Daily", IsDailyBalloonTapGoal);
}
// Taps before the tutorial is finished count for neither total.
void PlayerManager::BalloonTapCountUp() {
  if (!IsTutorialFinish()) return;
  // Every balloon tap counts twice; the two counters go to the file in one write, which the
  // tap's frame can afford.
  const int total = GetInt(P::BalloonTapCount) + 1;
  const int today = GetInt(P::DailyBalloonTapCount) + 1;
  Store()
      .SetInt(kFile, Key(P::BalloonTapCount), total)
      .SetInt(kFile, Key(P::DailyBalloonTapCount), today)
      .Save(kFile);
  // Each counter is tested on its own after the shared save. With 149 taps in all and 49 today,
  // the next makes 150 and 50: 150 is no milestone, so only the daily quest is told.
  if (IsBalloonTapMilestone(total))
    HomeHooks::QuestNotice(std::string(eng::EnumName(P::BalloonTapCount)), "Main");
  if (IsDailyBalloonTapGoal(today))
    HomeHooks::QuestNotice(std::string(eng::EnumName(P::DailyBalloonTapCount)), "Daily");
}
int PlayerManager::GetDailyCallOutCount() {
  return GetInt(P::DailyCallOutCount);
}
// Calls before the end of the tutorial are dropped, not kept for later.
void PlayerManager::AddDailyCallOutCount(int n) {
  if (IsTutorialFinish()) Add(P::DailyCallOutCount, n, "Daily", Always);
}
void PlayerManager::AddDailyMovieRewardGetCount() {
  Add(P::DailyMovieRewardGetCount, 1, "Daily", Always);
}
void PlayerManager::AddHighLowPlayCount(int n) {
  Add(P::HighLowPlayCount, n, "Main", Always);
}
void PlayerManager::AddGetTankExpHour(int hours) {
  Add(P::GetTankExpHour, hours, "Main", Always);
}
int PlayerManager::GetGameOverCount() {
  return GetInt(P::GameOverCount);
}

void PlayerManager::SetBalloonTimeStamp() {
  Store().SetString(kFile, Key(P::BalloonTimeStamp), DateTimeServer::GetNowTimeStr()).Save(kFile);
}
// Reading uses the stamp up: a second call without a new SetBalloonTimeStamp returns "". The
// removal is not saved here, so it reaches the file only with a later save.
std::string PlayerManager::GetBalloonTimeStamp() {
  std::string stamp = Store().GetString(kFile, Key(P::BalloonTimeStamp), "");
  Store().Remove(kFile, Key(P::BalloonTimeStamp));
  return stamp;
}
int PlayerManager::GetSerifBalloonCount() {
  return GetInt(P::SerifBalloonCount);
}
void PlayerManager::SetSerifBalloonCount(int count) {
  SetInt(P::SerifBalloonCount, count);
}
int PlayerManager::GetCallOutBalloonCount() {
  return GetInt(P::CallOutBalloonCount);
}
void PlayerManager::SetCallOutBalloonCount(int count) {
  SetInt(P::CallOutBalloonCount, count);
}

bool PlayerManager::GetFeverFlag() {
  return GetBool(P::IsFever, false);
}
void PlayerManager::SetFeverFlag(bool flag) {
  SetBool(P::IsFever, flag);
}
float PlayerManager::GetFeverRemainingTime() {
  return Store().GetFloat(kFile, Key(P::FeverRemainingTime), 0);
}
void PlayerManager::SetFeverRemainingTime(float seconds) {
  Store().SetFloat(kFile, Key(P::FeverRemainingTime), seconds).Save(kFile);
}
int PlayerManager::GetFeverTempExp() {
  return GetInt(P::FeverTempExp);
}
void PlayerManager::SetFeverTempExp(int exp) {
  SetInt(P::FeverTempExp, exp);
}

bool PlayerManager::IsLoginRouletteSuccessfully() {
  return GetBool(P::IsLoginRouletteSuccessfully, true);
}
// The flag is stored before the login date check runs, so the check meets the new value. Calling
// this therefore does more than set a flag.
void PlayerManager::SaveIsLoginRouletteSuccessfully(bool flag) {
  SetBool(P::IsLoginRouletteSuccessfully, flag);
  CommonManager::CheckLoginDateUpdate();
}
bool PlayerManager::IsLoginRouletteMovieCompleted() {
  return GetBool(P::IsLoginRouletteMovieCompleted, true);
}
void PlayerManager::SaveIsLoginRouletteMovieCompleted(bool flag) {
  SetBool(P::IsLoginRouletteMovieCompleted, flag);
}
bool PlayerManager::IsHighLowFirstTime() {
  return GetBool(P::IsHighLowFirstTime, true);
}
void PlayerManager::SaveIsHighLowFirstTime(bool flag) {
  SetBool(P::IsHighLowFirstTime, flag);
}
// -1 stands for nothing stored, which keeps it apart from a stored 0.
int PlayerManager::GetHighLowMovieInterruptionExp() {
  return GetInt(P::HighLowMovieInterruptionExp, -1);
}
void PlayerManager::SaveHighLowMovieInterruptionExp(int exp) {
  SetInt(P::HighLowMovieInterruptionExp, exp);
}
// With nothing stored, a date long past comes back. It cannot equal today, so
// CanGetFeverMegaphoneWithMovieReward answers yes for a new player.
std::string PlayerManager::GetLatestMovieRewardFeverMegaphoneDate() {
  return Store().GetString(kFile, Key(P::LatestMovieRewardFeverMegaphoneDate), "1999-01-01");
}
void PlayerManager::SaveLatestMovieRewardFeverMegaphoneDate() {
  Store()
      .SetString(kFile, Key(P::LatestMovieRewardFeverMegaphoneDate), DateTimeServer::GetNowDay())
      .Save(kFile);
}
bool PlayerManager::CanGetFeverMegaphoneWithMovieReward() {
  return GetLatestMovieRewardFeverMegaphoneDate() != DateTimeServer::GetNowDay();
}
int PlayerManager::GetChanceTimeWatchCount() {
  return GetInt(P::ChanceTimeWatchCount);
}
void PlayerManager::SaveChanceTimeWatchCount(int count) {
  SetInt(P::ChanceTimeWatchCount, count);
}

// Not a mere question: a yes also resets both roulette flags and, through
// SaveIsLoginRouletteSuccessfully, runs the login date check. Call it only when the roulette is
// about to be shown.
bool PlayerManager::CanShowLoginRoulette() {
  if (!IsTutorialFinish()) return false;
  const DateTime now = DateTimeServer::GetNowTime();
  const DateTime last = CommonManager::GetLoginBonusLastDate();
  // Compares calendar days, not elapsed hours: a bonus at 23:59 leaves the roulette open again at
  // 00:01.
  if (now.year == last.year && now.month == last.month && now.day == last.day) return false;
  SaveIsLoginRouletteMovieCompleted(false);
  SaveIsLoginRouletteSuccessfully(true);
  return true;
}

// The branch is read at the time of the call, so after a change of branch the music follows only
// when this is called again.
void PlayerManager::PlayBgmHome() {
  const StoryBranch b = StoryManager::GetNowStoryBranch();
  const bool yorin = b == StoryBranch::Lv07Bb_0 || b == StoryBranch::Lv07Bb_30 ||
                     b == StoryBranch::Lv07Bb_60 || b == StoryBranch::End4;
  AudioManager::Instance().PlayBgm(
      yorin ? SoundKeys::BGM_UI_HOME_YORIN : SoundKeys::BGM_UI_HOME_NORMAL, true, true, 0);
}

void PlayerManager::SendRegularMobileNotification() {
  // The schedule asks with index 0 for weekdays and 1 for weekends, and the backend is queried
  // only at that point.
  auto hour = [](int index) { return ZarnManager::Instance().GetFrequency(2, index); };
  for (const ScheduledNotice& n : RegularNotices(DateTimeServer::GetNowTime(), hour, PickUniform))
    Post(n, MobileNotificationManager::Channel::Regular);
}

// Gathers the player's settings and the time the tank fills. An empty result from ExpTankNotice
// means nothing is posted.
void PlayerManager::SendExpTankMaxMobileNotification() {
  ExpTankNoticeInput in;
  in.introduced = IsExpTankTutorialFinish();
  in.localAllowed = CommonManager::IsLocalNotice();
  in.nightAllowed = CommonManager::IsMidnightNotice();
  in.fullAt = ExpManager::GetExpTankMaxDatetime();
  in.now = DateTimeServer::GetNowTime();
  if (auto n = ExpTankNotice(in, PickUniform))
    Post(*n, MobileNotificationManager::Channel::ExpTank);
}
