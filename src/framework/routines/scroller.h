// A horizontal paged carousel: pages side by side in a container, turned by a drag of more than a
// quarter of the width or by previous and next buttons that repeat while held; each page is
// scaled by its distance from the centre along a curve. The download scene's tips page with it.
#pragma once

#include <functional>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_handlers.h"
#include "framework/routines/scroll_content.h"

class Scroller : public eng::Component,
                 public eng::ui::IBeginDragHandler,
                 public eng::ui::IDragHandler,
                 public eng::ui::IEndDragHandler {
  ENG_COMPONENT(Scroller, eng::Component)

 public:
  using Action = std::function<void()>;
  static constexpr const char* MoveSound = "Sounds/se_ui_set";

  // Binds the buttons and measures the pages; runs at Start when `_isAutoStart`.
  void Init();
  // Goes to `page` (one at or past the last wraps to 0): animated over `duration`, at once for 0.
  void ChangePage(int page, float duration);
  void Next();
  void Prev();
  // A disabled scroller takes no drags and scales nothing; the buttons follow `value`.
  void Use(bool value);
  void ShowArrow(bool value);
  void AddMovedAction(Action action) { _actionMovedAction = std::move(action); }
  eng::Object* GetContainer() const { return _container.get(); }
  int Page() const { return _page; }
  int PageCount() const { return static_cast<int>(_contents.size()); }
  bool IsAnimation() const { return _isAnimation; }
  bool IsDrag() const { return _isDrag; }
  // The scale curve at `value` (page widths from the centre); 1 without a curve.
  float GetScaleValue(float value) const;
  static void SetButtonInteractable(eng::ui::Button* button, bool flg);

  void OnBeginDrag(eng::ui::PointerEvent& e) override;
  void OnDrag(eng::ui::PointerEvent& e) override;
  void OnEndDrag(eng::ui::PointerEvent& e) override;
  void Start() override;
  void Update() override;

 private:
  void ScaleChange();
  void UpdateButtons();
  void BindHeld(eng::ui::Button* button, bool next);

  bool _isAutoStart = false;
  float _moveDuration = 0.25f;
  float _longPushInterval = 0.25f;
  eng::OptRef<eng::ui::Button> _btnPrev;
  eng::OptRef<eng::ui::Button> _btnNext;
  bool _isSE = true;
  // Keys (distance, scale), linear between them and held beyond the ends.
  std::vector<eng::Vec2> scaleCurve;
  eng::Ref<eng::Object> _container;
  bool isValidate = false;
  ENG_FIELDS(_isAutoStart, _moveDuration, _longPushInterval, _btnPrev, _btnNext, _isSE, scaleCurve,
             _container, isValidate)

  int _page = 0;
  bool _isDrag = false;
  bool _isAnimation = false;
  bool _enabledUse = true;
  float _canvasWidth = 0;
  float _tapPositionDiffX = 0;
  float _tapPositionStartX = 0;
  std::vector<eng::Ref<ScrollContent>> _contents;
  float _contentWidth = 0;
  Action _actionMovedAction;
  eng::TweenHandle _moveTween;
  eng::TweenHandle _holdTimers[2];
};
