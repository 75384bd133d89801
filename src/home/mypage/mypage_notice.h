// The notices screen of My page: the backend's notice page in a web view over its area, and the
// button back to My page. Leaving through the footer removes the page as well.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "framework/screens/screen_base.h"
#include "framework/ui/base_button.h"

class MypageNotice : public ScreenBase {
  ENG_COMPONENT(MypageNotice, ScreenBase)

 public:
  static constexpr float kBottomOffset = 180;

  void Awake() override;
  void Initialize() override;
  void Show() override;
  void Hide() override;

 private:
  eng::Ref<eng::Object> _rectTransform;
  eng::Ref<BaseButton> _btnClose;
  ENG_FIELDS(_rectTransform, _btnClose)
};
