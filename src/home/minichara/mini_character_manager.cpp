/*
 * Drives the mini character through a chain of timed steps: LoopAction starts an action, and the
 * seconds it returns decide when Schedule calls LoopAction again. Initialize has to come first,
 * since it loads the action table that UpdateCharacter hands to the figure. The flags _isStart,
 * _isLoopAction and _isTutorial gate the start of the chain, and _loop holds its one pending step,
 * so a tap, HighLow or StopAction breaks in by killing that handle.
 */
#include "home/minichara/mini_character_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "storage/assets/json_manager.h"
#include "story/progress/story_manager.h"

using Status = MiniCharacter::MiniCharaStatus;

void MiniCharacterManager::Initialize() {
  if (const eng::JsonValue* t = JsonManager::Instance().Load("MiniCharacterActions"))
    _jsonMiniCharaActions = *t;
  const StoryBranch branch = StoryManager::GetNowStoryBranch();
  if (branch != StoryBranch::Prologue && branch != StoryBranch::Lv01) return UpdateMoveArea();
  // Set before UpdateMoveArea, which halves the area for the tutorial.
  _isTutorial = true;
  UpdateMoveArea();
  Replace(kTutorialTemplate);
}

// The new figure takes over the old one's position, so the swap does not make it jump.
void MiniCharacterManager::Replace(const char* templateName) {
  eng::Vec2 at{0, 0};
  if (_character) {
    at = _character->transform().anchoredPosition();
    _character->object().SetName("MiniCharacterOld");
    eng::Destroy(&_character->object());
  }
  _character = eng::Templates::Instantiate<MiniCharacter>(templateName, &object());
  if (_character) _character->transform().SetAnchoredPosition(at);
}

void MiniCharacterManager::UpdateCharacter(MiniCharaType type) {
  // The type alone is not enough: a new figure already reports a default type, but its stage name
  // stays empty until a body is built.
  if (_character && _character->Type() == type && !_character->StageName().empty()) return;
  if (_isTutorial) {
    eng::LogInfo("UpdateCharacter チュートリアル終わり : " + std::string(eng::EnumName(type)));
    _isTutorial = false;
    UpdateMoveArea();
    Replace(kTemplate);
  }
  if (!_character) return;
  // The table goes first because building the body may start the wait motion it names.
  _character->SetActionJson(_jsonMiniCharaActions[eng::EnumName(type)]);
  _character->ChangeCharacter(type, 1);
}

void MiniCharacterManager::Start() {
  _isStart = true;
  StartLoopAction();
}

void MiniCharacterManager::StartLoopAction() {
  if (!_isStart || _isLoopAction || _isTutorial || !_character) return;
  _isLoopAction = true;
  const Status s = _character->Status();
  // After HighLow the chain was cut, so it is started again here as it is from None.
  if (s == Status::None || s == Status::HighLow) LoopAction();
}

void MiniCharacterManager::StopAction() {
  if (!_character || _character->Status() == Status::None) return;
  _loop.Kill();
  _isLoopAction = false;
  _character->Stop();
}

void MiniCharacterManager::Schedule(float seconds) {
  _loop.Kill();
  _loop = eng::DelayedCall(this, std::chrono::duration<float>(seconds), [this] {
            LoopAction();
          }).Id("LoopAction");
}

void MiniCharacterManager::LoopAction() {
  if (!_character) return;
  float seconds = 0;
  // Waiting alternates with acting: from Wait, a draw below 8 walks and the rest play a wait
  // action; any other status goes back to Wait.
  if (_character->Status() == Status::Wait) {
    if (eng::Random::Range(0, 10) < 8) {
      const eng::Vec2 p = GetRandomPosition();
      seconds = _character->Walk(p.x, p.y);
    } else {
      seconds = _character->WaitAction(-1);
    }
  } else {
    seconds = _character->Wait();
  }
  Schedule(seconds);
}

void MiniCharacterManager::ConfirmTapAction() {
  if (!_character) return;
  // The sparkles answer a tap even when the figure is too busy to react.
  if (auto* p = _character->Particle()) p->Emit(4);
  const Status s = _character->Status();
  if (!_isLoopAction || s == Status::TapAction || s == Status::HighLow) return;
  _loop.Kill();
  Schedule(_character->TapAction(-1));
}

float MiniCharacterManager::HighLow() {
  _loop.Kill();
  _isLoopAction = false;
  return _character ? _character->HighLow(0, 0) : 0;
}

void MiniCharacterManager::UpdateMoveArea() {
  const eng::Vec2 size = transform().sizeDelta();
  const eng::Vec2 pivot = transform().pivot();
  // The limits are relative to the pivot: width 600 with pivot 0.5 gives -300 to 300, or -150 to
  // 150 in the tutorial.
  _vec2RectMin = {-size.x * pivot.x, -size.y * pivot.y};
  _vec2RectMax = {size.x * (1 - pivot.x), size.y * (1 - pivot.y)};
  if (_isTutorial) {
    _vec2RectMin = {_vec2RectMin.x / 2, _vec2RectMin.y / 2};
    _vec2RectMax = {_vec2RectMax.x / 2, _vec2RectMax.y / 2};
  }
}

eng::Vec2 MiniCharacterManager::GetRandomPosition() {
  _position = {eng::Random::Range(_vec2RectMin.x, _vec2RectMax.x),
               eng::Random::Range(_vec2RectMin.y, _vec2RectMax.y)};
  return _position;
}
