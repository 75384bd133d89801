/*
 * Makes screens from templates, remembers the current and previous state, and shows the right one.
 * Change records the new state first and then hands over to a transition, which ends in
 * ChangeScreen, in Slide or in the loading scene. GetObject searches the children of the screens'
 * parent, while Slide relies on `_screenDic`, which InitScreenGroup fills. Observers can follow
 * the current state and, separately, the moment when the UI should change.
 */
#include "framework/screens/screen_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/singleton.h"
#include "engine/scene/templates.h"
#include "framework/app_services/common_manager.h"
#include "framework/framework_hooks.h"
#include "framework/screens/screen_base.h"
#include "framework/screens/screen_fade.h"
#include "framework/ui/ui_manager.h"

namespace {
constexpr float kSlideSeconds = 0.6f;
// The enum name is both the template's file name and the object's name, so Home loads
// "Prefabs/Screen/Home"; renaming a state means renaming its template.
std::string NameOf(ScreenState s) {
  return std::string(eng::EnumName(s));
}
}  // namespace

ScreenManager& ScreenManager::Instance() {
  auto& m = eng::Singleton<ScreenManager>::Instance(/*persistent=*/false);
  // Repeated on each call until the root canvas is found, so a call made before the canvas exists
  // does no lasting harm.
  if (!m._rootCanvas) m.Initialized();
  return m;
}

void ScreenManager::Initialized() {
  if (!_rootCanvas) {
    // The tagged objects are looked up first, because the starting group is read from the Screens
    // component found here.
    InitScreenObject();
    if (_screens) InitScreenGroup(_screens->DefaultScreenGroup());
  }
  if (_rootCanvas) _rootCanvas->SetActive(true);
}

void ScreenManager::InitScreenObject() {
  if (!_rootCanvas) _rootCanvas = eng::SceneManager::FindWithTag("RootCanvas");
  if (!_screenFade)
    if (auto* o = eng::SceneManager::FindWithTag(ScreenFade::kTag))
      _screenFade = o->GetComponent<ScreenFade>();
  if (!_screens)
    if (auto* o = eng::SceneManager::FindWithTag(Screens::kTag))
      _screens = o->GetComponent<Screens>();
}

eng::Object* ScreenManager::ScreensParent() const {
  return _screens ? &_screens->object() : nullptr;
}

void ScreenManager::InitScreenGroup(const std::vector<ScreenState>& group) {
  eng::Object* parent = ScreensParent();
  if (!parent) return;
  for (ScreenState state : group) {
    // A state that already has a screen is skipped, so overlapping groups make no second copy.
    if (GetObject(state)) continue;
    eng::Object* o = eng::Templates::Instantiate(kPrefabDirectory + NameOf(state), parent);
    if (!o) continue;
    o->SetName(NameOf(state));
    _screenDic[state] = o;
  }
}

eng::Object* ScreenManager::GetObject(ScreenState screen) const {
  eng::Object* parent = ScreensParent();
  if (!parent) return nullptr;
  for (eng::Object* child : parent->children()) {
    // A destroyed child can still be in the list, and must not be taken for a usable screen.
    if (child->destroyed()) continue;
    if (auto* s = child->GetComponent<ScreenBase>(); s && s->State() == screen) return child;
  }
  return nullptr;
}

eng::Object* ScreenManager::CreateScreen(ScreenState screen) {
  eng::LogInfo("screen:" + NameOf(screen));
  eng::Object* parent = ScreensParent();
  if (!parent) return nullptr;
  eng::Object* o = eng::Templates::Instantiate(kPrefabDirectory + NameOf(screen), parent);
  if (o) o->SetName(NameOf(screen));
  // The new screen is not entered in `_screenDic`: GetObject finds it, but Slide does not.
  return o;
}

void ScreenManager::DestroyScreen(ScreenState screen) {
  if (eng::Object* o = GetObject(screen)) eng::Destroy(o);
}

void ScreenManager::Change(ScreenState screen, ScreenTransition transition, Action middleAction,
                           float duration, bool isLoading) {
  if (!GetObject(screen)) CreateScreen(screen);
  _isLoading = isLoading;
  // The previous state must be saved before the current one is overwritten. From here on
  // CurrentScreen() names the target, although with a fade the old screen is still visible.
  _prevScreen = CurrentScreen();
  _currentScreen.SetValue(screen);
  eng::LogInfo(eng::Format("{0}から{1}へ", NameOf(_prevScreen), NameOf(screen)));
  ChangeScreenTransition(transition, std::move(middleAction), duration);
}

void ScreenManager::FirstScreen(ScreenState screen) {
  Change(CurrentScreen() == ScreenState::None ? screen : CurrentScreen(), ScreenTransition::None,
         {}, 0.1f, false);
}

void ScreenManager::PrevScreen(ScreenTransition transition) {
  // Change swaps the two states, so a second call goes back again: on B after A, the first call
  // shows A and the next one B.
  Change(_prevScreen, transition, {}, 0.1f, false);
}

void ScreenManager::ChangeScreenGroup(const std::vector<ScreenState>& screenGroup,
                                      ScreenState activeScreen) {
  InitScreenObject();
  InitScreenGroup(screenGroup);
  ChangeScreen(activeScreen);
}

void ScreenManager::ChangeScreenTransition(ScreenTransition transition, Action middleAction,
                                           float duration) {
  // `middleAction` and `_isLoading` matter only to the fade with a ScreenFade present; the other
  // ways ignore them.
  switch (transition) {
    case ScreenTransition::None:
      ChangeScreen(CurrentScreen());
      break;
    case ScreenTransition::Fade: {
      if (!_screenFade) {
        eng::LogWarning("ScreenFade がないので切り替えだけします");
        ChangeScreen(CurrentScreen());
        break;
      }
      // The fade outlives nothing it touches: it belongs to the fade image, and this manager is
      // looked at again when the screen is black.
      eng::Ref<ScreenManager> self(this);
      // With the default duration the switch comes after 0.1 s of fading and 0.1 s of waiting. The
      // current screen is read then, not captured now, so a state set during the fade is the one
      // shown.
      _screenFade->PlayFade(
          [self, middle = std::move(middleAction)] {
            // Runs even if the manager is gone by now; everything after the next test needs the
            // manager.
            if (middle) middle();
            if (!self) return;
            self->_uiChangeTiming.SetValue(self->CurrentScreen());
            if (self->_isLoading)
              self->ChangeScreenViaLoadingScene();
            else
              self->ChangeScreen(self->CurrentScreen());
          },
          duration, 0.1f, {});
      break;
    }
    case ScreenTransition::SlideLeft:
      Slide(true);
      break;
    case ScreenTransition::SlideRight:
      Slide(false);
      break;
  }
}

void ScreenManager::Slide(bool toLeft) {
  _uiChangeTiming.SetValue(CurrentScreen());
  auto prev = _screenDic.find(_prevScreen);
  auto next = _screenDic.find(CurrentScreen());
  // Slides know only the screens of the starting group.
  if (prev == _screenDic.end() || next == _screenDic.end() || !prev->second || !next->second) {
    eng::LogWarning("スライドできる画面ではありません");
    return;
  }
  auto* out = prev->second->GetComponent<ScreenBase>();
  auto* in = next->second->GetComponent<ScreenBase>();
  if (!out || !in) return;
  // The slide takes 0.6 s, in which the old screen may be destroyed, so the callback tests a
  // reference before hiding it.
  eng::Ref<ScreenBase> outRef(out);
  auto hideOut = [outRef] {
    if (outRef) outRef->Hide();
  };
  if (toLeft)
    out->SlideOutLeft(kSlideSeconds, hideOut);
  else
    out->SlideOutRight(kSlideSeconds, hideOut);
  // Initialize and Show come before the slide, because Show puts the screen at the origin and
  // would undo the slide's starting offset.
  if (!in->IsInitialize()) in->Initialize();
  in->Show();
  if (toLeft)
    in->SlideFromRight(kSlideSeconds, {});
  else
    in->SlideFromLeft(kSlideSeconds, {});
}

void ScreenManager::ChangeScreen(ScreenState screen) {
  if (CommonManager::ShowDateChangeDialog()) return;
  eng::Object* parent = ScreensParent();
  if (!parent) return;
  // One pass shows the wanted screen and hides all others; children without a ScreenBase are left
  // alone.
  for (eng::Object* child : parent->children()) {
    auto* s = child->GetComponent<ScreenBase>();
    if (!s || child->destroyed()) continue;
    if (s->State() == screen) {
      // The flag is set by ScreenBase::Initialize, so an override that does not call the base
      // would be initialised again at every show.
      if (!s->IsInitialize()) s->Initialize();
      s->Show();
    } else {
      s->Hide();
    }
  }
}

void ScreenManager::ChangeScreenViaLoadingScene() {
  // The load is asynchronous and frames may still be drawn meanwhile, so the canvas is switched
  // off first.
  if (_rootCanvas) _rootCanvas->SetActive(false);
  DestroyScreen(_prevScreen);
  eng::SceneManager::LoadSceneAsync(kLoadingScene);
}

void Screens::Awake() {
  // Instance() finds the tagged objects and makes the starting group before FirstScreen looks for
  // a screen to show.
  ScreenManager::Instance().FirstScreen(_defaultScreen);
}

void Main::Awake() {
  UIManager::Instance().Create(UI::State::Footer);
  // The hook is optional; when nobody has set it, the scene starts without this step.
  if (auto& init = FrameworkUpcalls::Get().initializeAds) init();
}
