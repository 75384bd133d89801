// The banner that tells the player a quest moved: it slides in from the left, fills its gauge to
// the new count, stamps the quest when it is cleared, and fades out. A leftward swipe pushes it
// away early; its timed steps still end at their usual time.
#pragma once

#include <functional>

#include "engine/anim/tween.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/quests/quest_key.h"

#include "features/quests/get_stamp.h"

class QuestNotice : public eng::Component,
                    public eng::ui::IBeginDragHandler,
                    public eng::ui::IDragHandler,
                    public eng::ui::IEndDragHandler {
  ENG_COMPONENT(QuestNotice, eng::Component)

 public:
  static constexpr const char* kTemplate = "Prefabs/Quest/QuestNotice";
  static constexpr float kShownX = -563;
  using Finish = std::function<void(bool isClear)>;

  QuestNotice& Init(int questID, QuestType type);
  // Plays the banner for the quest; `action` runs at its end, just before the banner goes.
  void Call(const eng::JsonValue& quest, Finish action);
  void InitProgressGauge();
  void ProgressSliderAnimation(Finish action);
  void UpdateProgressText(float value);
  void LeftSwipeAnimation();
  void Remove();
  // A banner with the test title for `quest`, whose end does nothing.
  void TestCall(const eng::JsonValue& quest);
  int QuestID() const { return _questID; }
  QuestType Type() const { return _type; }

  void OnBeginDrag(eng::ui::PointerEvent& e) override;
  void OnDrag(eng::ui::PointerEvent& e) override;
  void OnEndDrag(eng::ui::PointerEvent& e) override;

 private:
  float HiddenX() const;
  void SlideIn(std::function<void()> then);
  void ProgressText(float current, float target);
  // Holds the notice for a moment, fades it out, reports whether the quest was cleared, and goes.
  void FadeOutAndFinish(eng::Seconds wait, bool cleared, const Finish& action);

  eng::Ref<eng::ui::Text> _head;
  eng::Ref<eng::Object> _root;
  eng::Ref<eng::ui::CanvasGroup> _canvasGroup;
  eng::Ref<eng::ui::Text> _title;
  eng::Ref<eng::ui::Image> _gauge;
  eng::Ref<eng::ui::Text> _clearText;
  eng::Ref<eng::ui::Text> _progressText;
  eng::Ref<GetStamp> _getStamp;
  ENG_FIELDS(_head, _root, _canvasGroup, _title, _gauge, _clearText, _progressText, _getStamp)

  eng::Vec2 _beganPosition;
  eng::JsonValue _quest;
  QuestType _type = QuestType::Main;
  int _questID = 0;
};
