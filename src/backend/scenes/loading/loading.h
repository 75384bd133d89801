// The loading scene's component: it fades the music out, loads "MainScene" in the background
// behind a gauge, and lets it take over once the load is nearly done and a minimum wait passed.
#pragma once

#include <memory>

#include "engine/anim/routine.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class Loading : public eng::Component {
  ENG_COMPONENT(Loading, eng::Component)

 public:
  void Start() override;

 private:
  eng::Routine LoadYourAsyncScene();

  eng::Ref<eng::ui::Image> _imgProgress;
  eng::Ref<eng::ui::Text> _txtLoading;
  float minWaitingTime = 0.7f;
  ENG_FIELDS(_imgProgress, _txtLoading, minWaitingTime)
  std::shared_ptr<eng::AsyncLoad> _asyncLoad;
  bool elapsedMinWaitingTime = false;
  bool activating_ = false;
};
