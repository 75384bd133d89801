// The present-box screen of the main scene: it hosts the gift box above the footer and returns
// to My page.
#pragma once

#include "engine/core/ref.h"
#include "framework/screens/screen_base.h"
#include "framework/ui/base_button.h"

class GiftDialog;

class PresentBox : public ScreenBase {
  ENG_COMPONENT(PresentBox, ScreenBase)

 public:
  void Initialize() override;
  void Show() override;
  void Hide() override;

 private:
  eng::Ref<BaseButton> _btnClose;
  ENG_FIELDS(_btnClose)
  eng::Ref<GiftDialog> _giftDialog;
};
