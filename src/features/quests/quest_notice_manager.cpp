/*
 * Runs quest reports through a queue, one banner at a time. Add numbers a report and, when nothing
 * is playing, hands it to QuestNoticeCall, which looks up the key's quests in the saved index and
 * either starts a banner or gives up. Both ways end in Release, which goes on to the lowest number
 * left; after a banner, Finish comes first and records a cleared quest. _isNotice stays true from
 * the first report until the list is empty. Instance builds the index on creation, so it is there
 * before a report is handled.
 */
#include "features/quests/quest_notice_manager.h"

#include <vector>

#include "backend/client/zarn_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/singleton.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "features/quests/quest_manager.h"
#include "features/quests/quest_notice.h"
#include "framework/app_services/common_manager.h"
#include "framework/common/common.h"
#include "storage/assets/json_manager.h"
#include "storage/save/save_manager.h"

namespace {

using Q = SaveKey::Quest;
constexpr auto kQuestFile = SaveKey::SaveFileName::quest;

SaveManager& Store() {
  return SaveManager::Instance();
}

// The id follows the mission key with no separator: BalloonTapCount and quest 12 end in
// "_BalloonTapCount12". Saving and reading both build the key here, so a change of its form loses
// the flags already stored.
std::string ClearNoticeKey(const std::string& missionKey, int questID) {
  return SaveKey::GetSaveKey(Q::QuestClearNotice) + "_" + missionKey + std::to_string(questID);
}

// The table's quest with the fields the index adds: its save file, its key and where it came from.
eng::JsonValue Indexed(eng::JsonValue quest) {
  const eng::JsonValue& c = quest["conditions"];
  const bool isKey = c.Has("key");
  quest.Set("save_file", c.Has("file_name") ? c["file_name"] : eng::JsonValue());
  // A counter quest is filed under its key, a routine quest under its method; is_key tells the two
  // apart.
  quest.Set("key", isKey ? c["key"] : c["method"]);
  quest.Set("is_key", isKey);
  return quest;
}

// Clearing a quest of these keys reports AllDailyQuestClear in turn. That key is not in the list,
// or its own clearing would report it again.
bool IsDailyKey(QuestKey key) {
  return key == QuestKey::DailyBalloonTapCount || key == QuestKey::DailyCallOutCount ||
         key == QuestKey::DailyMovieRewardGetCount;
}

}  // namespace

QuestNoticeManager& QuestNoticeManager::Instance() {
  // Asked before the next line creates the manager; afterwards the answer would be true.
  const bool fresh = !eng::Singleton<QuestNoticeManager>::Exists();
  QuestNoticeManager& manager = eng::Singleton<QuestNoticeManager>::Instance(false);
  if (fresh) manager.InitQuestPerKeyJson();
  return manager;
}

void QuestNoticeManager::Add(QuestKey key, QuestType type) {
  _type = type;
  const int n = _index++;
  _list[n] = Notice{key, type};
  if (!_isNotice) QuestNoticeCall(n);
  if (type == QuestType::Daily)
    QuestManager::Instance().CheckUnReceivedDailyQuest();
  else
    QuestManager::Instance().CheckUnReceivedQuest();
}

QuestNotice* QuestNoticeManager::MakeBanner() {
  eng::ui::Canvas* canvas = Common::GetActiveSceneCanvas(kNoticeCanvas);
  return eng::Templates::Instantiate<QuestNotice>(QuestNotice::kTemplate,
                                                  canvas ? &canvas->object() : nullptr);
}

void QuestNoticeManager::QuestNoticeCall(int n) {
  _isNotice = true;
  const Notice notice = _list[n];
  const std::string keyName(eng::EnumName(notice.Key));
  // Taken by value: the parsed index is a temporary that ends with this statement.
  const eng::JsonValue quests = GetQuestPerKeyJson()[keyName];
  const bool isDaily = notice.Type == QuestType::Daily;
  eng::LogInfo(
      eng::Format("_index:{0} key:{1} count:{2}", n, keyName, static_cast<int>(quests.Count())));
  const size_t count = quests.Count();
  float current = 0;
  // Picks the first quest not yet shown whose count is above 0 and no higher than its target. With
  // targets 10 and 50 and a count of 12, the first is passed over, shown or not, and the second
  // gets the banner.
  for (size_t i = 0; i < count; ++i) {
    const eng::JsonValue& quest = quests[i];
    const QuestProgress p = QuestManager::Instance().GetProgressValue(quest, isDaily);
    current = p.current;
    const int target = static_cast<int>(quest["conditions"]["count"].ToInt());
    const int id = static_cast<int>(quest["quest_id"].ToInt());
    const bool shown = IsQuestClearNotice(quest["conditions"]["key"].ToString(), id);
    eng::LogInfo(quest.Dump() + quest["title"].ToString() + ":" +
                 std::to_string(static_cast<int>(p.current)) + "/" + std::to_string(target));
    if (i + 1 == count && shown) return Release(n);
    if (!shown && p.current > 0 && p.current <= static_cast<float>(target)) {
      eng::LogInfo(eng::Format("{0} >= {1}", target, static_cast<int>(p.current)));
      QuestNotice* banner = MakeBanner();
      // Without a banner nothing would call Finish, so the report is released here and the queue
      // goes on.
      if (!banner) return Release(n);
      // quest is captured by copy, since the local list it refers to is gone when the banner ends.
      banner->Init(id, notice.Type).Call(quest, [this, n, quest](bool isClear) {
        Finish(n, quest, isClear);
      });
      return;
    }
  }
  // Nothing to show, also when the key has no quests at all: the queue must go on.
  eng::LogInfo("クエスト通知スルー:" + keyName + ":" + std::to_string(static_cast<int>(current)));
  Release(n);
}

void QuestNoticeManager::Finish(int n, const eng::JsonValue& quest, bool isClear) {
  if (isClear) {
    const auto it = _list.find(n);
    const Notice notice = it != _list.end() ? it->second : Notice{};
    if (IsDailyKey(notice.Key)) {
      eng::LogInfo("AllDailyQuestClear");
      // _isNotice is still true here, so Add queues this report behind the others instead of
      // starting a second banner.
      Add(QuestKey::AllDailyQuestClear, QuestType::Daily);
    }
    if (notice.Type == QuestType::Daily) AddDailyQuestNoticeCount();
    // Saved before Release: the next report may have the same key and could otherwise show this
    // quest again.
    SaveQuestClearNotice(quest["conditions"]["key"].ToString(),
                         static_cast<int>(quest["quest_id"].ToInt()), true);
  }
  Release(n);
}

void QuestNoticeManager::Release(int n) {
  _list.erase(n);
  if (_list.empty()) {
    _isNotice = false;
    return;
  }
  // Numbers are given out in rising order and the map is sorted, so begin() is the oldest report.
  QuestNoticeCall(_list.begin()->first);
}

// The lists of all quest types go into one index. If the table does not load, an empty index is
// stored; IsExistsAllKey then fails on the next call and the build is tried again.
void QuestNoticeManager::InitQuestPerKeyJson() {
  if (IsExistsAllKey() && !IsUpdatedQuestJSON()) return;
  eng::LogInfo("InitQuestPerKeyJson 初期化");
  eng::JsonValue all = eng::JsonValue::Array();
  if (const eng::JsonValue* table = JsonManager::Instance().Load(QuestManager::kTable))
    for (auto& [type, name] : eng::EnumEntries<QuestType>())
      for (const eng::JsonValue& quest : (*table)[name].Elements()) all.Push(Indexed(quest));
  const eng::JsonValue index = GroupByCondition(all, "");
  Store().SetString(kQuestFile, SaveKey::GetSaveKey(Q::QuestPerKeyList), index.Dump());
  QuestManager::SetQuestJsonUpdateVersion();
  Store().Save(kQuestFile);
}

eng::JsonValue QuestNoticeManager::GetQuestPerKeyJson() {
  const std::string text =
      Store().GetString(kQuestFile, SaveKey::GetSaveKey(Q::QuestPerKeyList), "");
  auto parsed = eng::JsonValue::Parse(text);
  if (!parsed || !parsed->IsObject()) return eng::JsonValue::Object();
  return *parsed;
}

// A QuestKey with no quest in the table keeps this false, and InitQuestPerKeyJson then rebuilds
// the index whenever it is called.
bool QuestNoticeManager::IsExistsAllKey() {
  const eng::JsonValue index = GetQuestPerKeyJson();
  for (auto& [key, name] : eng::EnumEntries<QuestKey>()) {
    if (key == QuestKey::None) continue;
    if (!index.Has(name)) {
      eng::LogError("存在しないkeyがある-" + std::string(name));
      return false;
    }
  }
  return true;
}

bool QuestNoticeManager::IsUpdatedQuestJSON() {
  // Debug builds rebuild regardless, so an edited table takes effect without a new version number.
  if (CommonManager::IsDebugBuild()) return true;
  return QuestManager::GetQuestJsonUpdateVersion() != ZarnManager::Instance()._versionNo;
}

void QuestNoticeManager::SaveQuestClearNotice(const std::string& missionKey, int questID,
                                              bool isClear) {
  Store().SetBool(kQuestFile, ClearNoticeKey(missionKey, questID), isClear).Save(kQuestFile);
}

bool QuestNoticeManager::IsQuestClearNotice(const std::string& missionKey, int questID) {
  const std::string key = ClearNoticeKey(missionKey, questID);
  const bool shown = Store().GetBool(kQuestFile, key, false);
  eng::LogInfo("IsQuestClearNotice:" + key + "." + (shown ? "True" : "False"));
  return shown;
}

int QuestNoticeManager::GetDailyQuestNoticeCount() {
  return Store().GetInt(kQuestFile, SaveKey::GetSaveKey(Q::DailyQuestNoticeCount), 0);
}

void QuestNoticeManager::AddDailyQuestNoticeCount() {
  Store()
      .SetInt(kQuestFile, SaveKey::GetSaveKey(Q::DailyQuestNoticeCount),
              GetDailyQuestNoticeCount() + 1)
      .Save(kQuestFile);
}

void QuestNoticeManager::ResetDailyQuestNoticeCount() {
  Store().SetInt(kQuestFile, SaveKey::GetSaveKey(Q::DailyQuestNoticeCount), 0).Save(kQuestFile);
}

// Plays outside the queue: neither _list nor _isNotice changes, so it can overlap a reported
// banner. It shows main quest 1 under the heading of the type last reported.
void QuestNoticeManager::TestCall() {
  QuestNotice* banner = MakeBanner();
  if (!banner) return;
  const eng::JsonValue* quest = QuestManager::Instance().GetQuestInfo(1);
  banner->Init(1, _type).TestCall(quest ? *quest : eng::JsonValue());
}

void QuestNoticeManager::KeyListLog() {
  InitQuestPerKeyJson();
  std::string names;
  for (const std::string& name : GetQuestPerKeyJson().Keys()) names += "\n" + name + ",";
  eng::LogInfo(names);
}
