// One quest in a list: its title, reward, gauge and state. The quest screen shows main quests in
// it; the home's daily-quest dialog shows daily ones, from the rows that DailyQuestContents holds.
#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/quests/quest_manager.h"
#include "framework/ui/base_button.h"

#include "features/quests/get_stamp.h"

class QuestRow : public eng::Component {
  ENG_COMPONENT(QuestRow, eng::Component)

 public:
  static constexpr const char* kTemplate = "Prefabs/Quest/QuestRow";

  int QuestID() const { return _questID; }
  bool IsClear() const { return _isClear; }
  void SetClear(bool clear) { _isClear = clear; }
  bool IsReceived() const { return _isReceived; }
  void SetReceived(bool received) { _isReceived = received; }
  void Title(const std::string& text) { _title->SetText(text); }
  void Count(const std::string& text) { _count->SetText(text); }
  void ProgressText(const std::string& text) { _progressText->SetText(text); }
  void ClearText(const std::string& text) { _clearText->SetText(text); }
  void GetDatetime(const std::string& text) { _getDatetime->SetText(text); }

  QuestRow& Init(int questID, bool isDaily);
  void UpdateGauge(const QuestProgress& result);
  void SetImage(int item);
  void UpdateRow(bool isDaily, bool autoHideMultiRow);
  void HideMultiRow();
  void HideButton();
  void OnClick(std::function<void()> action);
  void GetStampAnimation(std::function<void()> callback);

  // The reward icon and its scale for an item number; an unknown number has no picture.
  struct ItemIcon {
    const char* sprite;
    float scale;
  };
  static ItemIcon IconOf(int item);
  // The picture of an EXP reward, which has no item number.
  static constexpr int kExpIcon = 100;

 private:
  eng::Ref<eng::ui::Text> _title;
  eng::Ref<BaseButton> _btnGet;
  eng::Ref<eng::ui::Image> _item;
  eng::Ref<eng::ui::Text> _count;
  eng::Ref<eng::ui::Image> _progressFrame;
  eng::Ref<eng::ui::Image> _progressGauge;
  eng::Ref<eng::ui::Text> _progressText;
  eng::Ref<eng::ui::Text> _clearText;
  eng::Ref<eng::ui::Text> _getDatetime;
  eng::Ref<eng::ui::Image> _grayScale;
  eng::Ref<GetStamp> _getStamp;
  eng::Ref<eng::ui::Image> _multiRow;
  eng::OptRef<eng::ui::CanvasGroup> _cover;
  ENG_FIELDS(_title, _btnGet, _item, _count, _progressFrame, _progressGauge, _progressText,
             _clearText, _getDatetime, _grayScale, _getStamp, _multiRow, _cover)

  int _questID = 0;
  bool _isClear = false;
  bool _isReceived = false;
};

// The rows of the home's daily-quest dialog: one QuestRow child per daily quest, in table order.
class DailyQuestContents : public eng::Component {
  ENG_COMPONENT(DailyQuestContents, eng::Component)

 public:
  static constexpr const char* kTemplate = "Prefabs/Quest/DailyQuestContents";

 private:
  eng::OptRef<eng::Object> _contents;
  ENG_FIELDS(_contents)
};
