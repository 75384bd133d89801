// What the home screen asks of the pieces that live on it: the balloon layer, the mini character,
// the EXP pop-ups and the tutorial. Each piece's own component derives from its base here and sits
// on the screen's object of the same field name, where Home finds it.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/observable.h"
#include "engine/scene/component.h"
#include "home/exp/mini_chara_type.h"

namespace eng::ui {
class Text;
}

enum class BalloonType { Serif = 0, CallOut = 1 };
ENG_ENUM(BalloonType, Serif, CallOut)

class BalloonManagerBase : public eng::Component {
  ENG_COMPONENT(BalloonManagerBase, eng::Component)
  ENG_NO_FIELDS

 public:
  using TapAction = std::function<void(eng::Vec2 position, int exp)>;
  virtual void Initialize(TapAction tapAction, std::function<void()> feverFinish,
                          eng::ui::Text* feverTime) = 0;
  virtual void StartUpdate() = 0;
  virtual void StartAdd() = 0;
  virtual void StopAdd() = 0;
  virtual void PauseAdd() = 0;
  virtual void RestartAdd() = 0;
  virtual void StartAddFever(float seconds) = 0;
  virtual void AddCallOutBalloon() = 0;
  virtual void AddTutorialBalloon(BalloonType type) = 0;
  virtual void AddMaxBalloons(BalloonType type) = 0;
  virtual void UpdateBalloon(MiniCharaType type) = 0;
  virtual void ClearBalloonPool() = 0;
  virtual void SetTapAction(TapAction tapAction) = 0;
  virtual eng::ObservableValue<bool>& IsMaxBalloonProperty() = 0;
  virtual bool IsLostBalloon() const = 0;
  virtual bool IsFever() const = 0;
};

class MiniCharacterManagerBase : public eng::Component {
  ENG_COMPONENT(MiniCharacterManagerBase, eng::Component)
  ENG_NO_FIELDS

 public:
  virtual void Initialize() = 0;
  virtual void UpdateCharacter(MiniCharaType type) = 0;
  virtual void StartLoopAction() = 0;
  virtual void StopAction() = 0;
  virtual void ConfirmTapAction() = 0;
  // Walks to the High & Low pose; the walk's seconds.
  virtual float HighLow() = 0;
  virtual MiniCharaType GetMiniCharaType() const = 0;
};

class ExpEffectManagerBase : public eng::Component {
  ENG_COMPONENT(ExpEffectManagerBase, eng::Component)
  ENG_NO_FIELDS

 public:
  virtual void Initialized() = 0;
  virtual void ShowEffect(eng::Vec2 position, int exp, bool withDiamond) = 0;
  virtual void ClearEffectPool() = 0;
};

// The tutorial that the home screen hands over to; built by the tutorial's own creator.
class HomeTutorialBase : public eng::Component {
  ENG_COMPONENT(HomeTutorialBase, eng::Component)
  ENG_NO_FIELDS

 public:
  virtual void StartScenario() = 0;
};

// Makes the tutorial under the home screen; filled in by the tutorial's folder.
struct HomeTutorialFactory {
  std::function<HomeTutorialBase*(eng::Object* parent, std::function<void()> onFinished)> create;
  static HomeTutorialFactory& Get();
};
