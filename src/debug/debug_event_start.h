// The developer's episode launcher: picks any story branch by its number and starts it as a first
// play over the current scene. Debug builds only; elsewhere it is removed as it wakes.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "story/progress/story_branch.h"

class StoryScreen;

class DebugEventStart : public eng::Component {
  ENG_COMPONENT(DebugEventStart, eng::Component)

 public:
  static constexpr int kLastBranch = 40;
  void Awake() override;
  void OnEnable() override;
  void SetDebugControl();
  StoryBranch Selected() const { return _debugStoryBrantch; }
  // The branch number after one step left or right, wrapping at both ends.
  static int StepLeft(int b) { return b - 1 < 0 ? kLastBranch : b - 1; }
  static int StepRight(int b) { return b + 1 > kLastBranch ? 0 : b + 1; }

 private:
  void Select(int b);
  void Launch();

  eng::Ref<eng::ui::CanvasGroup> _canvasGroup;
  eng::Ref<eng::ui::Button> _btnDebugUiDrawSwitch;
  eng::Ref<eng::ui::Text> _txtDebugCharacterName;
  eng::Ref<eng::ui::Button> _btnDebugCharacterLeft, _btnDebugCharacterRight;
  eng::Ref<eng::ui::Text> _txtDebugChapter;
  eng::Ref<eng::ui::Button> _btnDebugChapterLeft, _btnDebugChapterRight;
  eng::Ref<eng::ui::Button> _btnDebugScenarioReload;
  ENG_FIELDS(_canvasGroup, _btnDebugUiDrawSwitch, _txtDebugCharacterName, _btnDebugCharacterLeft,
             _btnDebugCharacterRight, _txtDebugChapter, _btnDebugChapterLeft, _btnDebugChapterRight,
             _btnDebugScenarioReload)

  StoryBranch _debugStoryBrantch = StoryBranch::Prologue;
  int _iChapter = 0;
  bool _isDraw = true;
  bool _alive = false, _wired = false;
};
