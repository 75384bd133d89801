// The home screen's controller of the mini character: it keeps the figure of the current growth
// stage, walks it about its rectangle, lets it idle and play wait actions, and makes it react to
// every balloon tap. On a new game it holds the tutorial figure until the first level is read.
#pragma once

#include "engine/anim/tween.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "home/minichara/mini_character.h"
#include "home/screen/home_parts.h"

class MiniCharacterManager : public MiniCharacterManagerBase {
  ENG_COMPONENT(MiniCharacterManager, MiniCharacterManagerBase)

 public:
  static constexpr const char* kTutorialTemplate = "Prefabs/MiniCharacter/Lv01";
  static constexpr const char* kTemplate = "Prefabs/MiniCharacter/miniCharacter";

  void Initialize() override;
  void UpdateCharacter(MiniCharaType type) override;
  void StartLoopAction() override;
  void StopAction() override;
  void ConfirmTapAction() override;
  float HighLow() override;
  MiniCharaType GetMiniCharaType() const override {
    return _character ? _character->Type() : MiniCharaType::None;
  }
  MiniCharacter* Character() const { return _character.get(); }
  bool IsLoopAction() const { return _isLoopAction; }

  void Start() override;

 private:
  void LoopAction();
  void Schedule(float seconds);
  void UpdateMoveArea();
  eng::Vec2 GetRandomPosition();
  void Replace(const char* templateName);

  eng::OptRef<MiniCharacter> _character;
  ENG_FIELDS(_character)

  bool _isStart = false, _isLoopAction = false, _isTutorial = false;
  eng::JsonValue _jsonMiniCharaActions;
  eng::Vec2 _position, _vec2RectMin, _vec2RectMax;
  eng::TweenHandle _loop;
};
