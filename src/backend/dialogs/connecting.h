// The light connecting overlay: a spinner over the screen while the clock is fetched again after
// a resume (and around a few shop steps). Show adds one overlay per call; Remove takes one away.
// ConnectingAnimation is the spinner; ConnectingCanvas the canvas the overlays go under.
#pragma once

#include "engine/anim/tween.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class Connecting {
 public:
  static constexpr const char* name = "Connecting";
  static void Show();
  static void Remove();
};

class ConnectingAnimation : public eng::Component {
  ENG_COMPONENT(ConnectingAnimation, eng::Component)

 public:
  void Awake() override;

 private:
  eng::Ref<eng::ui::Image> _imgConnecting;
  eng::Ref<eng::Object> _imgTriangle;
  ENG_FIELDS(_imgConnecting, _imgTriangle)
};

class ConnectingCanvas : public eng::Component {
  ENG_COMPONENT(ConnectingCanvas, eng::Component)

 public:
  void SetBackgroundColor(eng::Color color);
  void SetText(const std::string& text);

 private:
  eng::OptRef<eng::ui::Image> _imgBackground;
  eng::OptRef<eng::ui::Text> _txt;
  ENG_FIELDS(_imgBackground, _txt)
};
