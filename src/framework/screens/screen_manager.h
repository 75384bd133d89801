// Shows one main screen at a time. It keeps the screens under the object tagged "Screens", makes
// missing ones from "Prefabs/Screen/<state>", and switches between them, normally behind the fade
// of ScreenFade. Before a screen shows, the day-change test runs; when the day has changed the
// date-change dialog opens instead and the screens stay as they are. One manager per scene.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/observable.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "framework/common/screen_state.h"
#include "framework/screens/transition.h"

class ScreenBase;
class ScreenFade;
class Screens;

class ScreenManager : public eng::Component {
  ENG_COMPONENT(ScreenManager, eng::Component)
  ENG_NO_FIELDS

 public:
  using Action = std::function<void()>;
  static constexpr const char* kPrefabDirectory = "Prefabs/Screen/";
  static constexpr const char* kLoadingScene = "LoadingScene";

  static ScreenManager& Instance();
  void Initialized();

  void Change(ScreenState screen, ScreenTransition transition = ScreenTransition::Fade,
              Action middleAction = {}, float duration = 0.1f, bool isLoading = false);
  void FirstScreen(ScreenState screen);
  void PrevScreen(ScreenTransition transition);
  void ChangeScreenGroup(const std::vector<ScreenState>& screenGroup, ScreenState activeScreen);

  // The screen of that state under the screens' parent; null when there is none.
  eng::Object* GetObject(ScreenState screen) const;
  template <class T>
  T* Get(ScreenState screen) const {
    eng::Object* o = GetObject(screen);
    return o ? o->GetComponent<T>() : nullptr;
  }
  void DestroyScreen(ScreenState screen);

  ScreenState CurrentScreen() const { return _currentScreen.Value(); }
  void SetCurrentScreen(ScreenState s) { _currentScreen.SetValue(s); }
  eng::ObservableValue<ScreenState>& CurrentScreenProperty() { return _currentScreen; }
  eng::ObservableValue<ScreenState>& UIChangeTimingProperty() { return _uiChangeTiming; }
  ScreenState Prev() const { return _prevScreen; }
  eng::Object* RootCanvas() const { return _rootCanvas.get(); }
  ScreenFade* Fade() const { return _screenFade.get(); }

 private:
  void InitScreenObject();
  void InitScreenGroup(const std::vector<ScreenState>& group);
  eng::Object* CreateScreen(ScreenState screen);
  void ChangeScreenTransition(ScreenTransition transition, Action middleAction, float duration);
  void ChangeScreen(ScreenState screen);
  void ChangeScreenViaLoadingScene();
  void Slide(bool toLeft);
  eng::Object* ScreensParent() const;

  eng::Ref<ScreenFade> _screenFade;
  eng::Ref<Screens> _screens;
  eng::Ref<eng::Object> _rootCanvas;
  bool _isLoading = false;
  ScreenState _prevScreen = ScreenState::None;
  eng::ObservableValue<ScreenState> _currentScreen{ScreenState::Home};
  eng::ObservableValue<ScreenState> _uiChangeTiming{ScreenState::Home};
  std::map<ScreenState, eng::Ref<eng::Object>> _screenDic;
};

// The component on the screens' parent (tagged "Screens"). When it wakes the manager shows the
// first screen: Home in a fresh manager, `_defaultScreen` only when the current one is None.
class Screens : public eng::Component {
  ENG_COMPONENT(Screens, eng::Component)

 public:
  static constexpr const char* kTag = "Screens";
  ScreenState DefaultScreen() const { return _defaultScreen; }
  const std::vector<ScreenState>& DefaultScreenGroup() const { return _defaultScreenGroup; }
  void Awake() override;

 private:
  ScreenState _defaultScreen = ScreenState::Home;
  std::vector<ScreenState> _defaultScreenGroup;
  ENG_FIELDS(_defaultScreen, _defaultScreenGroup)
};

// Starts the main scene: the footer, then the rewarded-video network.
class Main : public eng::Component {
  ENG_COMPONENT(Main, eng::Component)
  ENG_NO_FIELDS

 public:
  void Awake() override;
};
