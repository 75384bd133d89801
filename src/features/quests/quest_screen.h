// The quest screen, opened from My page: the main quests, those still to do above and those
// received below. Quests that count the same thing form a chain of rising targets; a chain shows
// what was received and its first quest not yet received, so the next target comes only once the
// previous reward has been taken.
#pragma once

#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/ui/scroll_rect.h"
#include "framework/screens/screen_base.h"
#include "framework/ui/base_button.h"

class QuestRow;

class Quest : public ScreenBase {
  ENG_COMPONENT(Quest, ScreenBase)

 public:
  void Initialize() override;
  void Show() override;
  void Hide() override;

  void InitQuestList();
  void UpdateQuestList();
  QuestRow* AddQuestRow(int questID);
  static void SendQuestEvent(const eng::JsonValue& quest);
  // The analytics content of a received quest; "" when none is sent.
  static std::string QuestEventContent(const eng::JsonValue& quest);

 private:
  void Receive(QuestRow& row, const eng::JsonValue& quest);
  void ReceiveReset();
  void ClearRows();

  eng::Ref<BaseButton> _btnClose;
  eng::Ref<eng::Object> _notAchieved;
  eng::Ref<eng::Object> _achieved;
  eng::Ref<eng::ui::ScrollRect> _scrollRect;
  ENG_FIELDS(_btnClose, _notAchieved, _achieved, _scrollRect)
};
