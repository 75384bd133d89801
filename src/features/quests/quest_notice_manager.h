// The queue of quest reports. Whoever changes a counter that quests watch reports it here; the
// reports are handled one at a time, in the order they came, each playing the banner of the first
// quest of its key that has progress to show. The manager also keeps the per-key quest index and
// the flags that stop a cleared quest's banner from coming back. One manager per scene.
#pragma once

#include <map>
#include <string>

#include "engine/core/json.h"
#include "engine/scene/component.h"
#include "features/quests/quest_key.h"

class QuestNotice;

class QuestNoticeManager : public eng::Component {
  ENG_COMPONENT(QuestNoticeManager, eng::Component)
  ENG_NO_FIELDS

 public:
  static constexpr const char* kNoticeCanvas = "NoticeCanvas";

  // One report. It keeps the type it was made with, so a banner shows the list it came from
  // whatever was reported after it.
  struct Notice {
    QuestKey Key = QuestKey::None;
    QuestType Type = QuestType::Main;
  };

  static QuestNoticeManager& Instance();

  void Add(QuestKey key, QuestType type);

  void InitQuestPerKeyJson();
  // The stored index, parsed anew; an empty object when there is none or it does not parse.
  static eng::JsonValue GetQuestPerKeyJson();
  static bool IsExistsAllKey();
  static bool IsUpdatedQuestJSON();

  static void SaveQuestClearNotice(const std::string& missionKey, int questID, bool isClear);
  static bool IsQuestClearNotice(const std::string& missionKey, int questID);
  static int GetDailyQuestNoticeCount();
  static void AddDailyQuestNoticeCount();
  static void ResetDailyQuestNoticeCount();

  void TestCall();
  void KeyListLog();

  bool IsNotice() const { return _isNotice; }
  size_t QueuedCount() const { return _list.size(); }
  QuestType CurrentType() const { return _type; }

 private:
  void QuestNoticeCall(int n);
  void Finish(int n, const eng::JsonValue& quest, bool isClear);
  // Done with report n: the next one waiting is handled, else the queue rests.
  void Release(int n);
  QuestNotice* MakeBanner();

  QuestType _type = QuestType::Main;
  bool _isNotice = false;
  int _index = 0;
  std::map<int, Notice> _list;
};
