/*
 * Loads the main and daily quest lists, works out each quest's progress and keeps the received
 * marks in the quest save file. Progress is not stored per quest: GetProgressValue reads it afresh
 * from a save counter or a condition routine. The two CheckUnReceived methods combine that
 * progress with the marks and publish whether a reward is waiting, so they have to run again after
 * either changes.
 */
#include "features/quests/quest_manager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "backend/client/zarn_manager.h"
#include "engine/core/log.h"
#include "engine/scene/singleton.h"
#include "features/quests/quest_conditions.h"
#include "features/quests/quest_notice_manager.h"
#include "storage/assets/json_manager.h"
#include "storage/clock/date_time_server.h"
#include "storage/save/save_manager.h"

namespace {

using Q = SaveKey::Quest;
constexpr auto kQuestFile = SaveKey::SaveFileName::quest;

SaveManager& Store() {
  return SaveManager::Instance();
}

// The save file a quest names, when it is one of ours.
std::optional<SaveKey::SaveFileName> CounterFile(const eng::JsonValue& quest) {
  return eng::EnumFromName<SaveKey::SaveFileName>(quest["conditions"]["file_name"].ToString());
}

// Quests measured by a routine have no counter of their own and are skipped, as are those whose
// file name is not a known save file.
void ResetCounter(const eng::JsonValue& quest) {
  if (!QuestManager::HasCounter(quest)) return;
  auto file = CounterFile(quest);
  if (!file) return;
  Store().SetInt(*file, quest["conditions"]["key"].ToString(), 0).Save(*file);
}

void ResetClearNotice(const eng::JsonValue& quest) {
  QuestNoticeManager::SaveQuestClearNotice(quest["conditions"]["key"].ToString(),
                                           static_cast<int>(quest["quest_id"].ToInt()), false);
}

}  // namespace

// Gathers quests that share a condition into one chain, keeping table order within it. Quests 1, 2
// and 3 with conditions A, B and A give A: [1, 3] and B: [2]. Those without a condition go under
// `unnamed`.
eng::JsonValue GroupByCondition(const eng::JsonValue& quests, const std::string& unnamed) {
  // Values copy on write, so each chain is gathered whole before it joins the object.
  std::vector<std::pair<std::string, eng::JsonValue>> chains;
  for (const eng::JsonValue& quest : quests.Elements()) {
    std::string name = QuestManager::ConditionName(quest);
    if (name.empty()) name = unnamed;
    auto it = std::find_if(chains.begin(), chains.end(), [&](auto& c) { return c.first == name; });
    if (it == chains.end()) it = chains.insert(chains.end(), {name, eng::JsonValue::Array()});
    it->second.Push(quest);
  }
  eng::JsonValue grouped = eng::JsonValue::Object();
  for (auto& [name, chain] : chains) grouped.Set(name, std::move(chain));
  return grouped;
}

QuestManager& QuestManager::Instance() {
  // Existence must be tested before the next call creates the manager. Initialized runs only once
  // the singleton exists, because its checks can reach AllDailyQuestClear, which calls Instance()
  // again; that inner call then finds the manager and does not initialize it a second time.
  const bool fresh = !eng::Singleton<QuestManager>::Exists();
  QuestManager& manager = eng::Singleton<QuestManager>::Instance(false);
  if (fresh) manager.Initialized();
  return manager;
}

void QuestManager::Initialized() {
  // Starting from empty containers keeps every later loop and lookup valid when the table fails to
  // load or lacks a list.
  _quests = eng::JsonValue::Array();
  _dailyQuests = eng::JsonValue::Array();
  _groupingQuests = eng::JsonValue::Object();
  if (const eng::JsonValue* table = JsonManager::Instance().Load(kTable)) {
    if ((*table)["Main"].IsArray()) _quests = (*table)["Main"];
    if ((*table)["Daily"].IsArray()) _dailyQuests = (*table)["Daily"];
  }
  _groupingQuests = GroupByCondition(_quests, kNoCondition);
  CheckUnReceivedQuest();
  CheckUnReceivedDailyQuest();
}

bool QuestManager::HasCounter(const eng::JsonValue& quest) {
  const eng::JsonValue& c = quest["conditions"];
  return c.Has("file_name") && c.Has("key");
}

std::string QuestManager::ConditionName(const eng::JsonValue& quest) {
  const eng::JsonValue& c = quest["conditions"];
  // A counter takes precedence over a routine when a quest has both; GetProgressValue chooses in
  // the same order, so the name matches what is measured.
  if (HasCounter(quest)) return c["key"].ToString();
  if (c.Has("method")) return c["method"].ToString();
  return "";
}

// The target is the condition's count. An unknown save file, routine or condition is logged and
// leaves the current value at 0 rather than failing the caller.
QuestProgress QuestManager::GetProgressValue(const eng::JsonValue& quest, bool isDaily) const {
  const eng::JsonValue& c = quest["conditions"];
  QuestProgress p{0, c["count"].ToFloat()};
  if (HasCounter(quest)) {
    if (auto file = CounterFile(quest))
      p.current = static_cast<float>(Store().GetInt(*file, c["key"].ToString(), 0));
    else
      eng::LogError(c["file_name"].ToString() + ":セーブファイルが存在しません");
  } else if (c.Has("method")) {
    const std::string method = c["method"].ToString();
    // The routine gets the whole list the quest belongs to, so isDaily has to match the quest's
    // origin.
    if (QuestConditions::Routine routine = QuestConditions::Find(method))
      p.current = static_cast<float>(routine(isDaily ? _dailyQuests : _quests, quest));
    else
      eng::LogWarning(method + "メソッドが存在しません");
  } else {
    eng::LogError(quest["title"].ToString() + ":クエストの条件が見つかりません");
  }
  return p;
}

namespace {
// The result points into the given list and holds only as long as that list is not replaced; null
// means no quest has the id.
const eng::JsonValue* FindById(const eng::JsonValue& list, int questID) {
  for (size_t i = 0; i < list.Count(); ++i)
    if (list[i]["quest_id"].ToInt() == questID) return &list[i];
  return nullptr;
}
}  // namespace

const eng::JsonValue* QuestManager::GetQuestInfo(int questID) const {
  return FindById(_quests, questID);
}

const eng::JsonValue* QuestManager::GetDailyQuestInfo(int questID) const {
  return FindById(_dailyQuests, questID);
}

bool QuestManager::IsReceived(int questID) {
  // A main quest has no separate flag: any stored time other than kNotReceived means received, and
  // a quest never saved reads as kNotReceived.
  return GetReceivedDatetime(questID) != kNotReceived;
}

void QuestManager::SaveReceived(int questID, bool isReceived) {
  // Passing false writes the marker over the old time, which makes the reward available again.
  const std::string when = isReceived ? DateTimeServer::GetNowTimeStr() : kNotReceived;
  Store()
      .SetString(kQuestFile, SaveKey::GetSaveKey(Q::ReceiveDateTime, {questID}), when)
      .Save(kQuestFile);
}

std::string QuestManager::GetReceivedDatetime(int questID) {
  return Store().GetString(kQuestFile, SaveKey::GetSaveKey(Q::ReceiveDateTime, {questID}),
                           kNotReceived);
}

bool QuestManager::IsDailyReceived(int questID) {
  return Store().GetBool(kQuestFile, SaveKey::GetSaveKey(Q::IsDailyReceived, {questID}), false);
}

void QuestManager::SaveIsDailyReceived(int questID, bool isReceived) {
  Store()
      .SetBool(kQuestFile, SaveKey::GetSaveKey(Q::IsDailyReceived, {questID}), isReceived)
      .Save(kQuestFile);
}

void QuestManager::CheckUnReceivedQuest() {
  bool waiting = false;
  for (const eng::JsonValue& quest : _quests.Elements())
    if (GetProgressValue(quest, false).cleared() &&
        !IsReceived(static_cast<int>(quest["quest_id"].ToInt()))) {
      waiting = true;
      break;
    }
  // The value is set even when nothing waits, so that it drops back to false once the last reward
  // is taken.
  _isUnReceiveQuest.SetValue(waiting);
}

void QuestManager::CheckUnReceivedDailyQuest() {
  bool waiting = false;
  for (const eng::JsonValue& quest : _dailyQuests.Elements())
    if (GetProgressValue(quest, true).cleared() &&
        !IsDailyReceived(static_cast<int>(quest["quest_id"].ToInt()))) {
      waiting = true;
      break;
    }
  _isUnReceiveDailyQuest.SetValue(waiting);
}

// Starts the dailies afresh: received marks, counters and clear notices go for each quest, then
// the shared notice count. Without the counter reset, yesterday's finished quests would count as
// cleared again at once.
void QuestManager::InitDailyQuest() {
  for (const eng::JsonValue& quest : _dailyQuests.Elements()) {
    SaveIsDailyReceived(static_cast<int>(quest["quest_id"].ToInt()), false);
    ResetCounter(quest);
    ResetClearNotice(quest);
  }
  QuestNoticeManager::ResetDailyQuestNoticeCount();
}

int QuestManager::GetClearCount() const {
  int cleared = 0;
  // Counts cleared quests whether or not their reward has been taken.
  for (const eng::JsonValue& quest : _quests.Elements())
    if (GetProgressValue(quest, false).cleared()) ++cleared;
  return cleared;
}

// Does more than its name says: received times and counters of the main quests are wiped along
// with the clear notices.
void QuestManager::ResetQuestNotice() {
  for (const eng::JsonValue& quest : _quests.Elements()) {
    SaveReceived(static_cast<int>(quest["quest_id"].ToInt()), false);
    ResetCounter(quest);
    ResetClearNotice(quest);
  }
}

std::string QuestManager::GetQuestJsonUpdateVersion() {
  // Before any version has been saved the answer is "0.0.0".
  return Store().GetString(kQuestFile, SaveKey::GetSaveKey(Q::QuestJsonUpdateVersion), "0.0.0");
}

void QuestManager::SetQuestJsonUpdateVersion() {
  Store()
      .SetString(kQuestFile, SaveKey::GetSaveKey(Q::QuestJsonUpdateVersion),
                 ZarnManager::Instance()._versionNo)
      .Save(kQuestFile);
}
