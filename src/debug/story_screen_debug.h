// The story player's debug panel: jumps to any episode, reloads it as a first play, steps back a
// cell or on to the chapter's last one, loops the chapter, advances by itself, slows the eyes down
// and moves the left and right characters up and down; a label names the branch, chapter and cell.
// Hung onto every story player of a debug build; removed as it wakes in any other build.
#pragma once

#include <string>

#include "engine/anim/routine.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "story/progress/story_branch.h"

class StoryScreen;

class StoryScreenDebug : public eng::Component {
  ENG_COMPONENT(StoryScreenDebug, eng::Component)

 public:
  static constexpr int kFirst = 1, kLast = 40;
  static constexpr float kDefaultCharaY = 490;
  // The branch after one step of the arrows: left runs 40 down to 3, right 1 up to 40.
  static int StepLeft(int b) { return b - 1 < 3 ? kLast : b - 1; }
  static int StepRight(int b) { return b + 1 > kLast ? kFirst : b + 1; }
  // The cell that a step back lands on: the one before, then on back past the automatic ones.
  static int StepBackTarget(StoryScreen& screen);

  void Awake() override;
  void Update() override;

  void SetDebugControl();
  void UpdateDebugInfo();
  StoryBranch Selected() const { return _debugStoryBrantch; }

 private:
  StoryScreen* Screen() const;
  bool Acting() const;
  void Reload();
  void ShowCellAt(int index);
  void SetCharaY(int position, float y);
  eng::Routine SetDebugAutoProgress();

  eng::Ref<eng::ui::Canvas> _canvasDebug;
  eng::Ref<eng::ui::CanvasGroup> _canvasGroupDebug;
  eng::Ref<eng::ui::Button> _btnDebugSwitch;
  eng::Ref<eng::ui::Text> _txtDebugCharacterName;
  eng::Ref<eng::ui::Button> _btnDebugCharacterLeft, _btnDebugCharacterRight;
  eng::Ref<eng::ui::Button> _btnDebugScenarioReload;
  eng::Ref<eng::ui::Toggle> _toggleDebugIsLoop, _toggleDebugIsAuto, _toggleDebugIsEyeAnimation;
  eng::Ref<eng::ui::Button> _btnDebugSkipLastWord, _btnDebugSkipBeforeWord;
  eng::Ref<eng::ui::Slider> _sliderDebugLeftY, _sliderDebugRightY;
  eng::Ref<eng::ui::Text> _txtDebugLeftYPos, _txtDebugRightYPos;
  eng::Ref<eng::ui::Text> _txtDebugLogInfo;
  ENG_FIELDS(_canvasDebug, _canvasGroupDebug, _btnDebugSwitch, _txtDebugCharacterName,
             _btnDebugCharacterLeft, _btnDebugCharacterRight, _btnDebugScenarioReload,
             _toggleDebugIsLoop, _toggleDebugIsAuto, _toggleDebugIsEyeAnimation,
             _btnDebugSkipLastWord, _btnDebugSkipBeforeWord, _sliderDebugLeftY, _sliderDebugRightY,
             _txtDebugLeftYPos, _txtDebugRightYPos, _txtDebugLogInfo)

  StoryBranch _debugStoryBrantch = StoryBranch::Lv01;
  bool _debugIsLoop = false;
  bool _debugUiDraw = true;
  float _debugLeftCharaYPos = kDefaultCharaY, _debugRightCharaYPos = kDefaultCharaY;
  bool _alive = false, _wired = false;
  eng::RoutineHandle _auto;
  // What the label shows, to rewrite it only when a new cell is on show.
  std::string _shown;
};
