// The once-a-day prize wheel. It spins from the moment it opens; a tap stops it on a prize drawn
// beforehand, which is paid, and then a video offers one more spin at double the prizes. It owns
// its state and removes itself when it closes.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/roulette/roulette_rules.h"
#include "framework/ui/base_button.h"

class LoginRoulette : public eng::Component {
  ENG_COMPONENT(LoginRoulette, eng::Component)

 public:
  using Action = std::function<void()>;
  static constexpr const char* kTemplate = "Prefabs/LoginRoulette/LoginRoulette";

  // Opens the wheel under the dialog canvas; `actionClose` runs once it has faded out.
  static void ShowLoginRoulette(Action actionClose);

  void Awake() override;
  void FixedUpdate() override;

  RouletteState State() const { return _rouletteState; }
  RouletteType Type() const { return _rouletteType; }
  int RandGiftNo() const { return _randGiftNo; }

 private:
  void SetRouletteType(RouletteType rouletteType);
  void StartRoulette();
  void OnTapStop();
  void StartUntilStop();
  void StopRouletteAction();
  void OnReceiveClose();
  void OfferRewardSpin();
  void PlayRewardMovie();
  void Close();
  void SetDebugs();
  void DebugUpdateAllText();

  eng::Ref<eng::ui::CanvasGroup> _canvasGroup;
  eng::Ref<eng::Object> _roulettes;
  eng::Ref<eng::Object> _rouletteBase;
  eng::Ref<BaseButton> _btnRoulette;
  eng::Ref<eng::ui::Image> _imgEffect;
  eng::Ref<eng::Object> _normals;
  eng::Ref<eng::Object> _rewards;
  eng::Ref<eng::Object> _receives;
  eng::Ref<eng::ui::Image> _imgGetItem;
  eng::Ref<eng::ui::Text> _txtReceived;
  eng::Ref<BaseButton> _btnReceiveClose;
  eng::OptRef<BaseButton> _btnMovieReward;
  eng::OptRef<BaseButton> _btnClose;
  eng::OptRef<eng::Object> _debugs;
  eng::OptRef<BaseButton> _btnDebugClose;
  eng::OptRef<BaseButton> _btnDebugRun;
  eng::OptRef<BaseButton> _btnDebugAll;
  eng::OptRef<eng::ui::Text> _txtDebugAll;
  ENG_FIELDS(_canvasGroup, _roulettes, _rouletteBase, _btnRoulette, _imgEffect, _normals, _rewards,
             _receives, _imgGetItem, _txtReceived, _btnReceiveClose, _btnMovieReward, _btnClose,
             _debugs, _btnDebugClose, _btnDebugRun, _btnDebugAll, _txtDebugAll)

  float _rotate = 0;
  float _stopRotateZ = 0;
  RouletteState _rouletteState = RouletteState::Stop;
  RouletteType _rouletteType = RouletteType::Normal;
  int _randGiftNo = -1;
  int _stopNo = -1;
  Action _actionClose;
  bool _debugAll = false;
  int _debugNextGiftNo = 0;
  // Each spin pays once, the offer is answered once and the wheel closes once, however fast the
  // buttons are tapped.
  bool _paid = false;
  bool _offerAnswered = false;
  bool _closing = false;
};
