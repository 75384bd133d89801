// The pop-up at a tapped balloon: the EXP it gave, and a diamond when one dropped. It rises a
// little and fades, then goes back to its pool; its animation is made once and replayed.
#pragma once

#include <functional>

#include "engine/anim/tween.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

class ExpEffect : public eng::Component {
  ENG_COMPONENT(ExpEffect, eng::Component)

 public:
  void Init(std::function<void()> end);
  void Show(float x, float y, int expCount);
  void Show(float x, float y, int expCount, int diaCount);
  void StopTween();
  bool IsInit() const { return _isInit; }
  bool IsDiamondShown() const { return _objDia->activeSelf(); }
  float ExpLabelX() const { return _rtExp->transform().anchoredPosition().x; }

  void OnDestroy() override { _seq.Kill(); }

 private:
  void Place(float x, float y);

  bool _isInit = false;
  eng::Ref<eng::Object> _transMoveParent;
  eng::Ref<eng::ui::CanvasGroup> _canvasGroup;
  eng::Ref<eng::Object> _rtExp;
  eng::Ref<eng::ui::Text> _txtExpCount;
  eng::Ref<eng::Object> _objDia;
  eng::Ref<eng::ui::Text> _txtDiaCount;
  ENG_FIELDS(_transMoveParent, _canvasGroup, _rtExp, _txtExpCount, _objDia, _txtDiaCount)
  eng::TweenHandle _seq;
  std::function<void()> _end;
};
