/*
 * Builds the daily quest dialog, pairs its rows with today's quests and pays out their rewards.
 * Show creates the frame, puts the contents in it and lets Fill set up the rows. A single tap and
 * the take-all button both end in GetDailyQuestReward, whose checks keep a reward from being paid
 * twice. EXP taken on the way sets a flag that the close callback passes on.
 */
#include "features/quests/daily_quest_dialog.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "features/quests/quest_manager.h"
#include "features/quests/quest_row.h"
#include "framework/app_services/common_manager.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/ui/base_button.h"
#include "home/exp/exp_manager.h"

bool DailyQuestDialog::Show(Closed onClosed) {
  CustomDialogManager* dialog = DialogManager::Instance().CreateDialog(Dialog::Name::DailyQuest);
  if (!dialog) return false;
  eng::Object* contents =
      eng::Templates::Instantiate(DailyQuestContents::kTemplate, dialog->ImgDialogBase());
  if (!contents) {
    // Without its contents the frame would stay open empty, so it is destroyed before failure is
    // reported.
    eng::Destroy(&dialog->object());
    return false;
  }
  auto* self = dialog->object().AddComponent<DailyQuestDialog>();
  self->Fill(*contents);
  if (eng::Object* buttons = dialog->Buttons(); buttons && buttons->childCount() > 0)
    if (auto* all = buttons->child(0)->GetComponent<BaseButton>())
      all->OnClick([self] { self->GetAll(); }, 100);
  // The flag is read when the action runs, not now, so rewards taken while the dialog is open
  // count.
  dialog->AddAction({}, {}, {}, [self, onClosed = std::move(onClosed)] {
    if (onClosed) onClosed(self->_getDailyQuestExp);
  });
  return true;
}

void DailyQuestDialog::Fill(eng::Object& contents) {
  QuestManager& quests = QuestManager::Instance();
  const eng::JsonValue& daily = quests.DailyQuests();
  std::vector<QuestRow*> rows;
  for (eng::Object* child : contents.children())
    if (auto* row = child->GetComponent<QuestRow>()) rows.push_back(row);
  if (rows.size() != daily.Count())
    eng::LogError(eng::Format("デイリークエストの行数が違います:{0}/{1}",
                              static_cast<int>(rows.size()), static_cast<int>(daily.Count())));
  // Rows and quests are matched by position. Surplus rows are hidden; a surplus quest gets no row,
  // so GetAll, which walks _rows, does not reach it either.
  for (size_t i = 0; i < rows.size(); ++i) {
    QuestRow& row = *rows[i];
    if (i >= daily.Count()) {
      row.object().SetActive(false);
      continue;
    }
    const eng::JsonValue& quest = daily[i];
    const eng::JsonValue& c = quest["conditions"];
    const QuestProgress p = quests.GetProgressValue(quest, true);
    row.Init(static_cast<int>(quest["quest_id"].ToInt()), true);
    row.Title(quest["title"].ToString());
    row.Count(eng::Format("×{0}", static_cast<int>(c["gift_count"].ToInt())));
    row.UpdateGauge(p);
    row.SetImage(c.Has("item_no") ? static_cast<int>(c["item_no"].ToInt()) : QuestRow::kExpIcon);
    // Both sides are cut to whole numbers before comparing: 2.9 of 3 becomes 2 against 3 and is
    // not clear.
    row.SetClear(static_cast<int>(p.current) >= static_cast<int>(p.target));
    row.UpdateRow(true, true);
    row.HideMultiRow();
    if (row.IsClear() && !row.IsReceived())
      row.OnClick([this, r = eng::Ref<QuestRow>(&row)] {
        if (r) GetDailyQuestReward(*r);
      });
    _rows.emplace_back(&row);
  }
}

void DailyQuestDialog::GetDailyQuestReward(QuestRow& row) {
  const int id = row.QuestID();
  // However quickly the buttons are tapped, each reward goes out once.
  if (!row.IsClear() || row.IsReceived() || QuestManager::IsDailyReceived(id)) return;
  const eng::JsonValue* info = QuestManager::Instance().GetDailyQuestInfo(id);
  if (!info) return;
  // The received mark is set on the row and saved before anything is granted, so a repeated call
  // stops at the check above.
  row.SetReceived(true);
  QuestManager::SaveIsDailyReceived(id, true);
  const eng::JsonValue& c = (*info)["conditions"];
  const int count = static_cast<int>(c["gift_count"].ToInt());
  if (c.Has("item_no")) {
    CommonManager::AddItemCount(static_cast<Zarn::Item>(c["item_no"].ToInt()), count, true);
  } else if (c["gift_no"].ToInt() == 0) {
    _getDailyQuestExp = true;
    ExpManager::AddExp(count, false);
  }
  row.HideButton();
  row.UpdateRow(true, true);
  row.GetStampAnimation({});
  // This must come after the mark is saved, since it reads the saved marks to decide whether a
  // reward is still waiting.
  QuestManager::Instance().CheckUnReceivedDailyQuest();
}

void DailyQuestDialog::GetAll() {
  if (_allTaken) return;
  _allTaken = true;
  for (auto& row : _rows)
    if (row && row->IsClear() && !row->IsReceived()) GetDailyQuestReward(*row);
}
