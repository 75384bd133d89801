// One speech balloon on the home screen: it pops in, pulses while it waits, and on a tap hands
// its kind and place to the manager and bursts away. Pooled balloons keep their wiring.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/assets/sprite.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "home/screen/home_parts.h"

class Balloon : public eng::Component {
  ENG_COMPONENT(Balloon, eng::Component)

 public:
  using TapAction = std::function<void(BalloonType type, eng::Vec2 position)>;
  using EndAction = std::function<void(int positionID)>;

  void Init(TapAction tapAction, EndAction endAction);
  void SetInfo(BalloonType type, int positionID, float posi_x, float posi_y,
               const std::vector<int>& rectOffset, eng::SpritePtr sprite, const std::string& txt);
  void SetInfo(BalloonType type, const std::vector<int>& rectOffset, eng::SpritePtr sprite,
               const std::string& txt);
  void SetText(const std::string& txt);
  // Balloons of one layer never overlap; a higher layer draws whole (back and text) over a lower.
  void SetLayer(int layer);
  static constexpr int kFirstOrder = 6;
  void Show();
  void Tap(const EndAction& endAction);
  void StartScaleTween();
  void StopScaleTween();

  bool IsInit() const { return _isInit; }
  int PositionID() const { return _positionID; }
  BalloonType Type() const { return _type; }
  const std::string& Text() const;

  void OnDestroy() override;

 private:
  void ApplyKind(BalloonType type, const std::vector<int>& rectOffset);

  bool _isInit = false;
  BalloonType _type = BalloonType::Serif;
  int _positionID = -1;
  eng::Ref<eng::ui::CanvasGroup> _cgBalloon;
  eng::OptRef<eng::ui::LayoutGroup> _layoutGroup;
  eng::Ref<eng::ui::Button> _btnBalloonTap;
  eng::Ref<eng::ui::Image> _imgBalloon;
  eng::Ref<eng::ui::Text> _txtBalloon;
  eng::Vec2 _sizeSerif{340, 150}, _sizeCallOut{270, 195};  // a call-out keeps its picture's shape
  ENG_FIELDS(_type, _cgBalloon, _layoutGroup, _btnBalloonTap, _imgBalloon, _txtBalloon, _sizeSerif,
             _sizeCallOut)

  bool _kindSet = false;
  eng::TweenHandle _pulse, _seq;
};
