// The base of the main screens. The screen manager initialises a screen once, before its first
// show, and shows and hides it; every screen's template sets which ScreenState it is. Overrides
// run the base behaviour too.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "framework/common/screen_state.h"

class ScreenBase : public eng::Component {
  ENG_COMPONENT(ScreenBase, eng::Component)

 public:
  using Action = std::function<void()>;

  bool IsInitialize() const { return _isInitialize; }
  ScreenState State() const { return _screenState; }

  virtual void Initialize();
  // Sorting order 5, at the origin, active.
  virtual void Show();
  // Sorting order 0, inactive.
  virtual void Hide();

  // The screen's own canvas sorts on its own at `order`.
  void ChangeSortingOrder(int order);
  bool isActive() const;
  void FadeOut(float duration);
  void SlideFromRight(float duration, Action callback);
  void SlideFromLeft(float duration, Action callback);
  void SlideOutRight(float duration, Action callback);
  void SlideOutLeft(float duration, Action callback);

 protected:
  bool _isInitialize = false;
  ScreenState _screenState = ScreenState::None;
  ENG_FIELDS(_screenState)

 private:
  void SlideIn(float fromX, float duration, Action callback);
  void SlideOut(float byX, float duration, Action callback);
};
