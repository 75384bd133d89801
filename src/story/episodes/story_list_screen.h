// The story tab: every episode as a row, replayable once unlocked, and the story-reset button
// that sends the player back to the start of level 2 after an ending.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "framework/screens/screen_base.h"

class Story : public ScreenBase {
  ENG_COMPONENT(Story, ScreenBase)
 public:
  static constexpr const char* DEBUG_NOTICE_KEY_NORMAL = "DebugNoticeNormal";
  static constexpr const char* DEBUG_NOTICE_KEY_ALL_LOCK = "DebugNoticeAllLock";
  static constexpr const char* DEBUG_NOTICE_KEY_ALL_OPEN = "DebugNoticeAllOpen";

  void Initialize() override;
  void Show() override;
  void Hide() override;
  void Awake() override;

 private:
  void OnReset();

  eng::Ref<eng::ui::Button> _btnReset;
  eng::Ref<eng::ui::ScrollRect> _scrollRect;
  ENG_FIELDS(_btnReset, _scrollRect)
};
