/*
 * Steers the enclosing StoryScreen by working directly on its playback and state. Update waits
 * until that screen has a cell, then SetDebugControl wires the controls once; from then on Update
 * only refreshes the label. The arrows merely choose a branch, which Reload then plays, while both
 * skip buttons go through ShowCellAt. The screen is looked up afresh by each method that needs it,
 * and most controls ask Acting first.
 */
#include "debug/story_screen_debug.h"

#include <sstream>

#include "debug/debug_only.h"
#include "engine/core/enum.h"
#include "engine/scene/object.h"
#include "storage/audio/audio_manager.h"
#include "story/player/story_screen.h"
#include "story/scenario/event_json_const.h"
#include "story/scenario/pravik_manager.h"

namespace {

// The cells of the chapter on show.
const eng::JsonValue& ChapterCells(const StoryPlayback& p) {
  return PravikManager::Instance().GetStoryJson()[p.file()][static_cast<size_t>(p.chapter())];
}

// A stream drops needless decimals: 490 reads "たて:490", where std::to_string would give
// 490.000000.
std::string Height(float v) {
  std::ostringstream s;
  s << v;
  return "たて:" + s.str();
}

}  // namespace

void StoryScreenDebug::Awake() {
  _alive = DebugOnly(*this);
}

StoryScreen* StoryScreenDebug::Screen() const {
  return object().GetComponentInParent<StoryScreen>();
}

// False while the panel is hidden, the screen is closing or the story has ended. A true answer
// also proves Screen() is not null, which ShowCellAt, Reload and SetCharaY rely on.
bool StoryScreenDebug::Acting() const {
  StoryScreen* s = Screen();
  return _debugUiDraw && s && !s->_closing && !s->_playback.hasEnded();
}

void StoryScreenDebug::Update() {
  if (!_alive) return;
  StoryScreen* s = Screen();
  if (!s) return;
  // The player wires its panel once the first cell is on show.
  if (!_wired && s->Cell().IsObject()) SetDebugControl();
  if (!_wired) return;
  UpdateDebugInfo();
}

void StoryScreenDebug::SetDebugControl() {
  StoryScreen* s = Screen();
  if (!s) return;
  // Set before the wiring so that Update does not come back here and add every listener twice.
  _wired = true;
  _canvasDebug->SetOverrideSorting(true);
  _canvasDebug->SetSortingLayer(eng::SortingLayer::UI);
  _debugStoryBrantch = s->Branch();
  _txtDebugCharacterName->SetText(std::string(eng::EnumName(_debugStoryBrantch)));
  _toggleDebugIsLoop->SetIsOnWithoutNotify(_debugIsLoop);
  _toggleDebugIsAuto->SetIsOnWithoutNotify(false);
  _toggleDebugIsEyeAnimation->SetIsOnWithoutNotify(false);

  // This handler does not ask Acting, which is false while the panel is hidden and would keep it
  // from being shown again.
  _btnDebugSwitch->OnClick(this, [this] {
    _debugUiDraw = !_debugUiDraw;
    _canvasGroupDebug->SetAlpha(_debugUiDraw ? 1.f : 0.f);
    // Hidden, the panel lets the story's own taps through.
    _canvasGroupDebug->SetBlocksRaycasts(_debugUiDraw);
  });
  _toggleDebugIsLoop->onValueChanged().AddListener(this, [this](bool on) {
    if (!Acting()) return;
    _debugIsLoop = on;
    Screen()->SetLoopChapter(on);
  });
  _toggleDebugIsAuto->onValueChanged().AddListener(this, [this](bool on) {
    // Switched on again before the last run noticed it was off, that run simply carries on.
    if (on && Acting() && !_auto.Running()) _auto = StartRoutine(this, SetDebugAutoProgress());
  });
  _toggleDebugIsEyeAnimation->onValueChanged().AddListener(this, [this](bool on) {
    if (!Acting()) return;
    for (auto& slot : Screen()->_characterGraphics)
      if (slot) slot->SetDebugEyeAnimation(on);
  });
  // Changes the choice and its label only; the story on show carries on until Reload.
  auto select = [this](int b) {
    if (!Acting()) return;
    _debugStoryBrantch = ToBranch(b);
    _txtDebugCharacterName->SetText(std::string(eng::EnumName(_debugStoryBrantch)));
  };
  _btnDebugCharacterLeft->OnClick(this,
                                  [this, select] { select(StepLeft(ToInt(_debugStoryBrantch))); });
  _btnDebugCharacterRight->OnClick(
      this, [this, select] { select(StepRight(ToInt(_debugStoryBrantch))); });
  _btnDebugScenarioReload->OnClick(this, [this] {
    if (Acting()) Reload();
  });
  _btnDebugSkipLastWord->OnClick(this, [this] {
    if (!Acting()) return;
    ShowCellAt(static_cast<int>(ChapterCells(Screen()->_playback).Count()) - 1);
  });
  _btnDebugSkipBeforeWord->OnClick(this, [this] {
    if (Acting()) ShowCellAt(StepBackTarget(*Screen()));
  });
  // Ties each slider to its label, its stored height and the slot position it moves: 1 for left, 3
  // for right. The listeners copy the struct, but its value pointer still leads to this
  // component's own field.
  struct SliderSide {
    eng::ui::Slider* slider;
    eng::ui::Text* label;
    float* value;
    int position;
  };
  for (SliderSide side :
       {SliderSide{_sliderDebugLeftY.get(), _txtDebugLeftYPos.get(), &_debugLeftCharaYPos, 1},
        SliderSide{_sliderDebugRightY.get(), _txtDebugRightYPos.get(), &_debugRightCharaYPos, 3}}) {
    side.slider->SetValueWithoutNotify(*side.value);
    side.label->SetText(Height(*side.value));
    side.slider->onValueChanged().AddListener(this, [this, side](float v) {
      if (!Acting()) return;
      *side.value = v;
      side.label->SetText(Height(v));
      SetCharaY(side.position, v);
    });
  }
  UpdateDebugInfo();
}

void StoryScreenDebug::UpdateDebugInfo() {
  StoryScreen* s = Screen();
  if (!s) return;
  const auto& p = s->Playback();
  std::string text = "【シナリオデータ】\nシナリオ名：" + std::string(eng::EnumName(p.branch())) +
                     "\nチャプター：" + std::to_string(p.chapter()) + "\nID：" +
                     std::to_string(p.progress()) + "番目";
  // Update runs this each frame, so an unchanged text is dropped before it reaches the label.
  if (text == _shown) return;
  _shown = text;
  _txtDebugLogInfo->SetText(text);
}

int StoryScreenDebug::StepBackTarget(StoryScreen& screen) {
  const auto& p = screen._playback;
  const auto& cells = ChapterCells(p);
  // From cell 7, with 6 and 5 automatic, this lands on 4. From cell 0 it starts at -1, the loop
  // does not run and the result is 0.
  int i = p.progress() - 1;
  while (i > 0 && cells[static_cast<size_t>(i)][EventJsonConst::AUTO].ToBool()) --i;
  return i < 0 ? 0 : i;
}

// Restarts the chapter and advances to the index, so going back is also a walk forward. The walk
// ends early at a choice, a chapter change or the story's end: asked for cell 5 with a choice
// waiting at 3, it stays at 3.
void StoryScreenDebug::ShowCellAt(int index) {
  StoryScreen& s = *Screen();
  StoryPlayback& p = s._playback;
  if (index < 0) index = 0;
  const int chapter = p.chapter();
  // The walk shows each cell up to the one asked for, as reading would, but without the screen
  // effects, and the back-log then holds just the cells of this chapter up to it.
  s._choiceLayer->ChangeChoiceState(false, true);
  s._autoAdvances.clear();
  s._logView->ResetLog();
  s._isSkip = true;
  p.Start();
  while (p.progress() < index && p.chapter() == chapter && !p.hasEnded() &&
         !s._choiceLayer->IsChoiceWait())
    p.Advance();
  s._isSkip = false;
  // Drops the advances queued by cells passed on the way; in auto mode only the cell now on show
  // gets one.
  s._autoAdvances.clear();
  if (s._isAutoNext)
    s._autoAdvances.push_back({s._cell[EventJsonConst::EFFECT_DURATION].ToFloat()});
  AudioManager::Instance().StopSE();
  s.CheckIsAlreadyReadChapter();
}

// Takes over the running player for the chosen branch. Choices and queued advances of the old
// branch are cleared before Init, and Start follows once the log and fade times are reset.
void StoryScreenDebug::Reload() {
  StoryScreen& s = *Screen();
  s._choiceLayer->ChangeChoiceState(false, true);
  s._autoAdvances.clear();
  // This player is the one playing, so it takes the branch over without the usual refusal.
  s._playback.Init(_debugStoryBrantch, /*isReplay=*/false, /*isPlayDouble=*/true);
  s._isReplay = false;
  // Drops the callback of the earlier run so that it cannot fire for the reloaded one.
  s._onStoryBeforeFadeFinish = {};
  s._logView->SetTitle(_debugStoryBrantch);
  s._logView->ResetLog();
  s._fadeTime = 2.5f;
  s._fadeWaitTime = 1;
  s._fadeEndTime = 0.5f;
  s._playback.Start();
  s.CheckIsAlreadyReadChapter();
}

void StoryScreenDebug::SetCharaY(int position, float y) {
  for (auto& slot : Screen()->_characterGraphics) {
    if (!slot || slot->Position() != position) continue;
    // The characters' holder stands at the default height; a slot is placed relative to it.
    eng::Vec3 at = slot->transform().localPosition();
    // The slider value is subtracted from 490: 490 puts the slot at 0, 400 at 90 and 590 at -100.
    at.y = kDefaultCharaY - y;
    slot->transform().SetLocalPosition(at);
  }
}

// Each round waits for effects, then for interactable windows, then for the typing, and taps 16
// frames later. Every wait also ends when the screen is gone, and the pointer is fetched again
// after them because it may be stale. The toggle is read once per round, just before the tap, so
// switching it off takes effect there. Acting is not asked, so hiding the panel does not stop the
// run.
eng::Routine StoryScreenDebug::SetDebugAutoProgress() {
  for (;;) {
    StoryScreen* s = Screen();
    if (!s) co_return;
    co_await eng::WaitUntil([this] {
      StoryScreen* s = Screen();
      return !s || !(s->GetIsCharacterEffecting() || s->IsEffecting() || s->IsMultiEffecting());
    });
    co_await eng::WaitUntil([this] {
      StoryScreen* s = Screen();
      return !s || s->_casvasGroupWindows->interactable();
    });
    co_await eng::WaitUntil([this] {
      StoryScreen* s = Screen();
      return !s || !s->_typewriter.IsTyping();
    });
    for (int frame = 0; frame < 16; ++frame) co_await eng::NextFrame();
    s = Screen();
    if (!s || !_toggleDebugIsAuto->isOn()) co_return;
    s->OnClickProgressButton();
  }
}
