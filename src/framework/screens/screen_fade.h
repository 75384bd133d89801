// The full-screen fade image of the main scene (tagged "ScreenFade"). Its fade covers screen
// changes and the way back to the title, and while its image catches taps nothing below it can
// be tapped, so it is also the app's tap blocker.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

class ScreenFade : public eng::Component {
  ENG_COMPONENT(ScreenFade, eng::Component)

 public:
  using Action = std::function<void()>;
  static constexpr const char* kTag = "ScreenFade";

  // Blocks taps, fades to opaque over `fadeDuration`, waits `waitTime`, runs `middleAction`,
  // fades back, lets taps through and runs `endAction`.
  void PlayFade(Action middleAction, float fadeDuration, float waitTime, Action endAction);
  static void TapDisabled();
  static void TapEnabled();
  eng::ui::Image* image() const { return _imgBack.get(); }

 private:
  static eng::ui::Image* SceneImage();
  eng::Ref<eng::ui::Image> _imgBack;
  ENG_FIELDS(_imgBack)
};
