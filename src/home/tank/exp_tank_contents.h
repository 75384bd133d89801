// The body of ヨリン's room: the tank with its gauge, the time it has been filling, the MAX label
// and its flash, the balloon with the EXP that can be collected, his comment and the mini
// character, the help button, and in debug builds the buttons that move the tank's clock and level.
#pragma once

#include "engine/anim/tween.h"
#include "engine/core/observable.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "framework/ui/base_button.h"

class MiniCharacter;

class ExpTankContents : public eng::Component {
  ENG_COMPONENT(ExpTankContents, eng::Component)

 public:
  void Init();
  void UpdateBalloonExp();
  void UpdateComments();
  void UpdateTimer(const std::string& timeStr);
  void UpdateTankGauge();
  void ExpTankMax(bool isTankMax);
  void UpdateMiniChara(int faceID);
  void HideMiniChara();
  void ShowMiniChara();
  static float ConvertExpToTankGaugeAmount();

  int ShownCanGetExp() const { return _tmpCanGetExp; }

 private:
  void InitDebugButtons();

  eng::Ref<BaseButton> _btnHelp;
  eng::Ref<eng::ui::Text> _timer;
  eng::Ref<eng::ui::Image> _maxLabel;
  eng::Ref<eng::Object> _flashFull;
  eng::Ref<eng::ui::Image> _tankBase;
  eng::Ref<eng::ui::Image> _tankGauge;
  eng::Ref<eng::ui::VerticalLayoutGroup> _balloonVerticalLayoutGroup;
  eng::Ref<eng::ui::Text> _comments;
  eng::Ref<eng::ui::Image> _balloonExp;
  eng::Ref<eng::ui::Text> _expValue;
  eng::Ref<eng::Object> _transMiniCharacter;
  eng::OptRef<eng::Object> _debugButtons;
  ENG_FIELDS(_btnHelp, _timer, _maxLabel, _flashFull, _tankBase, _tankGauge,
             _balloonVerticalLayoutGroup, _comments, _balloonExp, _expValue, _transMiniCharacter,
             _debugButtons)

  eng::Ref<MiniCharacter> _miniCharacter;
  eng::ObservableValue<bool> _isTankMax{false};
  int _tmpCanGetExp = 0;
  eng::TweenHandle _flash;
};
