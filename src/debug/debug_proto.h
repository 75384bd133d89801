// A stand-alone developer button that plays a rewarded video, to try the video service on its own.
// Debug builds only.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

class DebugProto : public eng::Component {
  ENG_COMPONENT(DebugProto, eng::Component)

 public:
  void Awake() override;
  void Start() override;

 private:
  eng::Ref<eng::ui::Button> _btnMovie;
  ENG_FIELDS(_btnMovie)
  bool _alive = false;
};
