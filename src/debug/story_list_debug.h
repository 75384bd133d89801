// The story tab's debug controls: a state button that shows every episode row as the save has it,
// all locked or all open (the rows change their look only; nothing is saved), and a panel that
// opens any ending's screen, as a first play or a replay. Hung onto the story tab of a debug
// build; removed as it wakes in any other build.
#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "framework/messaging/message_center.h"

class StoryListDebug : public eng::Component, public NotificationReceiver {
  ENG_COMPONENT(StoryListDebug, eng::Component)
  ENG_NOTIFICATIONS(StoryListDebug, DebugNoticeNormal)

 public:
  enum class DebugState { Normal = 0, AllLock = 1, AllOpen = 2 };

  void Awake() override;
  void Start() override;
  // Every show of the tab puts the rows back as saved, and the label with them.
  void DebugNoticeNormal(const Notification& note);
  DebugState State() const { return debugState; }

 private:
  void ChangeState();
  void StartEndResult();

  eng::Ref<eng::ui::Button> _btnDebugStateChange;
  eng::Ref<eng::ui::Text> _txtDebugState;
  eng::Ref<eng::ui::Button> _btnDebugSwitchEndResult;
  eng::Ref<eng::Object> _objDebugEndResultDialog;
  eng::Ref<eng::ui::Dropdown> _dropdownEnding;
  eng::Ref<eng::ui::Toggle> _debugToggleIsNowReplay;
  eng::Ref<eng::ui::Button> _btnDebugEndResultStart, _btnDebugCloseEndResultStart;
  ENG_FIELDS(_btnDebugStateChange, _txtDebugState, _btnDebugSwitchEndResult,
             _objDebugEndResultDialog, _dropdownEnding, _debugToggleIsNowReplay,
             _btnDebugEndResultStart, _btnDebugCloseEndResultStart)

  DebugState debugState = DebugState::Normal;
  bool _alive = false;
};
