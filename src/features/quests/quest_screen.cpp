/*
 * Shows the main quests as rows in two containers, open and achieved, and pays out their rewards.
 * InitQuestList builds the rows from the grouped quests at start and after a payout;
 * UpdateQuestList refreshes the open rows on Show without adding new ones. A tap on a row's button
 * goes to Receive, which marks the quest, adds the items, plays the stamp and then has the list
 * rebuilt, so that the next quest of the chain appears.
 */
#include "features/quests/quest_screen.h"

#include <vector>

#include "backend/client/zarn_manager.h"
#include "engine/anim/tween.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "features/quests/quest_key.h"
#include "features/quests/quest_manager.h"
#include "features/quests/quest_row.h"
#include "framework/app_services/common_manager.h"
#include "framework/screens/screen_manager.h"
#include "services/analytics/analyze_send_manager.h"

namespace {

int Id(const eng::JsonValue& quest) {
  return static_cast<int>(quest["quest_id"].ToInt());
}

// The live rows under a container (rows destroyed this frame are still among its children).
std::vector<QuestRow*> Rows(eng::Object& container) {
  // A list apart from the container's children, so callers can destroy or move rows while walking
  // it.
  std::vector<QuestRow*> rows;
  for (eng::Object* child : container.children())
    if (!child->destroyed())
      if (auto* row = child->GetComponent<QuestRow>()) rows.push_back(row);
  return rows;
}

}  // namespace

void Quest::Initialize() {
  ScreenBase::Initialize();
  InitQuestList();
  _btnClose->OnClick([] { ScreenManager::Instance().Change(ScreenState::MyPage); }, 100);
  if (eng::Object* reset = object().FindDeep("QuestRecieveReset")) {
    if (CommonManager::IsDebugBuild()) {
      if (auto* button = reset->GetComponent<BaseButton>())
        button->OnClick([this] { ReceiveReset(); }, 100);
    } else {
      eng::Destroy(reset);
    }
  }
}

void Quest::Show() {
  ScreenBase::Show();
  UpdateQuestList();
}

void Quest::Hide() {
  ScreenBase::Hide();
  _scrollRect->SetNormalizedPosition({_scrollRect->horizontalNormalizedPosition(), 1});
}

void Quest::ClearRows() {
  for (eng::Object* container : {_notAchieved.get(), _achieved.get()})
    for (QuestRow* row : Rows(*container)) eng::Destroy(&row->object());
}

QuestRow* Quest::AddQuestRow(int questID) {
  const bool received = QuestManager::IsReceived(questID);
  auto* row = eng::Templates::Instantiate<QuestRow>(
      QuestRow::kTemplate, received ? _achieved.get() : _notAchieved.get());
  if (row) row->Init(questID, false);
  return row;
}

void Quest::InitQuestList() {
  ClearRows();
  QuestManager& quests = QuestManager::Instance();
  for (const auto& [name, chain] : quests.GroupingQuests().Members()) {
    const size_t count = chain.Count();
    // Walks a chain through its received quests to the first open one and stops there. With quests
    // A, B and C and only A received, A goes to achieved, B to open, and C gets no row yet.
    for (size_t i = 0; i < count; ++i) {
      const eng::JsonValue& quest = chain[i];
      QuestRow* row = AddQuestRow(Id(quest));
      if (!row) break;
      const eng::JsonValue& c = quest["conditions"];
      const int item = static_cast<int>(c["item_no"].ToInt());
      row->Title(quest["title"].ToString());
      row->Count(eng::Format("{0}×{1}", ZarnManager::Instance().GetItem(item).Name,
                             static_cast<int>(c["gift_count"].ToInt())));
      const QuestProgress p = quests.GetProgressValue(quest, false);
      row->UpdateGauge(p);
      eng::LogInfo(eng::Format("{0} {1}/{2}", quest["title"].ToString(),
                               static_cast<int>(p.current), static_cast<int>(p.target)));
      row->SetImage(item);
      // Has to come before UpdateRow, which shows the button and texts by this flag.
      row->SetClear(p.cleared());
      row->UpdateRow(false, true);
      if (i + 1 == count) row->HideMultiRow();
      if (!row->IsReceived()) {
        // quest is copied into the handler, because the tap comes after this loop has ended.
        row->OnClick([this, row, quest] { Receive(*row, quest); });
        break;
      }
    }
  }
}

void Quest::Receive(QuestRow& row, const eng::JsonValue& quest) {
  const int id = Id(quest);
  // However quickly the button is tapped again, the reward goes out once.
  if (!row.IsClear() || row.IsReceived() || QuestManager::IsReceived(id)) return;
  // Both flags are set before the items are added, so a repeated call stops at the test above.
  row.SetReceived(true);
  QuestManager::SaveReceived(id, true);
  const eng::JsonValue& c = quest["conditions"];
  CommonManager::AddItemCount(static_cast<Zarn::Item>(c["item_no"].ToInt()),
                              static_cast<int>(c["gift_count"].ToInt()), true);
  row.HideButton();
  // The false leaves the multi-row image alone while the stamp plays; the rebuild settles it
  // afterwards.
  row.UpdateRow(false, false);
  QuestManager::Instance().CheckUnReceivedQuest();
  // The rebuild destroys this row, so it waits for the stamp's callback and another 0.3 s.
  row.GetStampAnimation(
      [this] { eng::DelayedCall(this, eng::Seconds(0.3f), [this] { InitQuestList(); }); });
  SendQuestEvent(quest);
}

void Quest::UpdateQuestList() {
  QuestManager& quests = QuestManager::Instance();
  for (QuestRow* row : Rows(*_notAchieved)) {
    const eng::JsonValue* quest = quests.GetQuestInfo(row->QuestID());
    if (!quest) continue;
    const QuestProgress p = quests.GetProgressValue(*quest, false);
    row->SetClear(p.cleared());
    // A row just received stays among the open ones until the rebuild; if Show comes first, it is
    // moved here.
    if (row->IsReceived()) row->object().SetParent(_achieved.get());
    row->UpdateRow(false, true);
    row->UpdateGauge(p);
  }
}

void Quest::ReceiveReset() {
  // Just the received flags go back; items already paid out are not taken away.
  for (QuestRow* row : Rows(*_achieved)) QuestManager::SaveReceived(row->QuestID(), false);
  InitQuestList();
}

// The analytics name of a received quest, or "" for one that is not reported. A login quest with
// count 7 gives "LoginDay7", a balloon quest with count 100 "BalloonTap100"; the two complete keys
// report at count 11 and at no other. A condition name outside QuestKey becomes None and so gives
// "".
std::string Quest::QuestEventContent(const eng::JsonValue& quest) {
  std::string name = QuestManager::ConditionName(quest);
  const QuestKey key = eng::EnumFromName<QuestKey>(name).value_or(QuestKey::None);
  const int count = static_cast<int>(quest["conditions"]["count"].ToInt());
  switch (key) {
    case QuestKey::LoginDayCount:
      return eng::Format("{0}Day{1}", "Login", count);
    case QuestKey::BalloonTapCount:
      return eng::Format("{0}{1}", "BalloonTap", count);
    case QuestKey::ShareCount:
      return eng::Format("{0}{1}", "SNSShare", count);
    case QuestKey::MiniCharaComplete:
      return count == 11 ? "MiniCharaComplete" : "";
    case QuestKey::StillComplete:
      return count == 11 ? "StillComplete" : "";
    default:
      return "";
  }
}

void Quest::SendQuestEvent(const eng::JsonValue& quest) {
  const std::string content = QuestEventContent(quest);
  if (!content.empty()) AnalyzeSendManager::SendQuest(content);
}
