/*
 * Connects the quests to the rest of the program: one function registers their components, the
 * other fills the hooks through which the framework, the room and the home reach them. The hooks
 * look up the managers only when called, so installing them creates no manager.
 */
#include "features/quests/quest_components.h"

#include "engine/core/log.h"
#include "engine/scene/registry.h"
#include "features/quests/daily_quest_dialog.h"
#include "features/quests/get_stamp.h"
#include "features/quests/quest_manager.h"
#include "features/quests/quest_notice.h"
#include "features/quests/quest_notice_manager.h"
#include "features/quests/quest_row.h"
#include "features/quests/quest_screen.h"
#include "framework/framework_hooks.h"
#include "home/home_hooks.h"
#include "home/room/room_hooks.h"

void RegisterQuestComponents(eng::ComponentRegistry& registry) {
  registry.Add<QuestManager>();
  registry.Add<QuestNoticeManager>();
  registry.Add<QuestNotice>();
  registry.Add<QuestRow>();
  registry.Add<DailyQuestContents>();
  registry.Add<Quest>();
  registry.Add<GetStamp>();
  registry.Add<DailyQuestDialog>();
}

void InstallQuestHooks() {
  auto& framework = FrameworkHooks::Get();
  framework.initDailyQuest = [] { QuestManager::Instance().InitDailyQuest(); };
  framework.reportShareQuest = [] {
    QuestNoticeManager::Instance().Add(QuestKey::ShareCount, QuestType::Main);
  };
  RoomHooks::Get().showDailyQuests = [](std::function<void(bool)> onClosed) {
    return DailyQuestDialog::Show(std::move(onClosed));
  };
  // Key and type arrive as text and must match enumerator names exactly, such as "ShareCount" and
  // "Main". If either is unknown, the error is logged and no notice is added.
  HomeHooks::Get().questNotice = [](const std::string& key, const std::string& type) {
    const auto k = eng::EnumFromName<QuestKey>(key);
    const auto t = eng::EnumFromName<QuestType>(type);
    if (!k || !t) return eng::LogError("クエストキーが不明です:" + key + " " + type);
    QuestNoticeManager::Instance().Add(*k, *t);
  };
}
