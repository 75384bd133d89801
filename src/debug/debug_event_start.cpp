/*
 * Lets the developer pick a branch and launch it. The first OnEnable in a debug build wires the
 * buttons, the arrows change the selection through Select, and the reload button calls Launch,
 * which gives the selected branch to a new story screen.
 */
#include "debug/debug_event_start.h"

#include <string>

#include "debug/debug_only.h"
#include "engine/scene/object.h"
#include "framework/common/common.h"
#include "story/player/story_screen.h"

void DebugEventStart::Awake() {
  _alive = DebugOnly(*this);
}

void DebugEventStart::OnEnable() {
  // OnEnable can run repeatedly, so _wired keeps the wiring to a single pass.
  if (!_alive || _wired) return;
  _wired = true;
  _btnDebugUiDrawSwitch->OnClick(this, [this] {
    _isDraw = !_isDraw;
    _canvasGroup->SetAlpha(_isDraw ? 1.f : 0.f);
    // Raycasts and interaction follow the alpha, so that the invisible group doesn't take clicks.
    _canvasGroup->SetBlocksRaycasts(_isDraw);
    _canvasGroup->SetInteractable(_isDraw);
  });
  SetDebugControl();
}

void DebugEventStart::SetDebugControl() {
  _txtDebugChapter->SetText(_iChapter == 0 ? "date" : "after");
  Select(static_cast<int>(_debugStoryBrantch));
  // Cleared first because this method is public and may run again; leftover listeners could make
  // one press step twice.
  for (auto* b :
       {_btnDebugCharacterLeft.get(), _btnDebugCharacterRight.get(), _btnDebugChapterLeft.get(),
        _btnDebugChapterRight.get(), _btnDebugScenarioReload.get()})
    b->onClick().RemoveAllListeners();
  _btnDebugCharacterLeft->OnClick(
      this, [this] { Select(StepLeft(static_cast<int>(_debugStoryBrantch))); });
  _btnDebugCharacterRight->OnClick(
      this, [this] { Select(StepRight(static_cast<int>(_debugStoryBrantch))); });
  // With only two values, left and right do the same flip.
  auto flipChapter = [this] {
    _iChapter = _iChapter == 0 ? 1 : 0;
    _txtDebugChapter->SetText(_iChapter == 0 ? "date" : "after");
  };
  _btnDebugChapterLeft->OnClick(this, flipChapter);
  _btnDebugChapterRight->OnClick(this, flipChapter);
  _btnDebugScenarioReload->OnClick(this, [this] { Launch(); });
}

void DebugEventStart::Select(int b) {
  _debugStoryBrantch = static_cast<StoryBranch>(b);
  // Pads to two digits: 7 gives "chara07" and 12 gives "chara12".
  _txtDebugCharacterName->SetText("chara" + std::string(b < 10 ? "0" : "") + std::to_string(b));
}

void DebugEventStart::Launch() {
  // Does nothing while a story screen already exists, so repeated presses don't stack them.
  if (StoryScreen::IsExist()) return;
  StoryScreen* story = StoryScreen::CreateStoryScreen();
  if (!story) return;
  // Over every screen and dialog, where the episode list puts its replays too.
  if (auto* canvas = Common::GetActiveSceneCanvas("DialogCanvas"))
    story->object().SetParent(&canvas->object(), false);
  story->Init(_debugStoryBrantch, false, false, {}, {}, 2.5f, 1.f, 0.5f);
}
