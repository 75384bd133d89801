// One button of the footer: the screen it opens and the cover that is white on the current
// screen's button and grey on the others. A child named "Badge" is its badge.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "framework/common/screen_state.h"
#include "framework/ui/base_button.h"

class FooterButton : public BaseButton {
  ENG_COMPONENT(FooterButton, BaseButton)

 public:
  ScreenState Screen() const { return _screen; }
  eng::ui::Image* ImageCover() const { return _imgCover.get(); }

 private:
  ScreenState _screen = ScreenState::Home;
  eng::Ref<eng::ui::Image> _imgCover;
  ENG_FIELDS(_screen, _imgCover)
};
