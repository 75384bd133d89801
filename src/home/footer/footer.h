// The bar of five buttons at the bottom of the main scene that moves between the collection, the
// shop, home, the story list and My page. The UI shell makes it once per main scene and keeps it
// across screen changes; it lights the current screen's button and carries the badges.
#pragma once

#include <array>

#include "engine/anim/tween.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/common/screen_state.h"
#include "framework/ui/base_button.h"
#include "framework/ui/base_ui.h"
#include "home/footer/footer_button.h"

class Footer : public BaseUI {
  ENG_COMPONENT(Footer, BaseUI)

 public:
  // The grey of a cover on a screen that is not shown (73/255).
  static constexpr float kCoverGrey = 0.2862745f;

  void Awake() override;

  // The canvas group of the footer on screen; none before the main scene has made the footer.
  static eng::ui::CanvasGroup* GroupOnScreen();
  static void MoveBottom(float duration);
  void AnimationMoveBottom(float duration);
  void ChangeScreen(ScreenState screen);
  void UpdateUI();
  void CheckMypageBadge();
  eng::ui::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }

 private:
  void SetBadge(FooterButton* button, bool on);

  eng::Ref<eng::Object> _bg;
  eng::Ref<eng::ui::CanvasGroup> _canvasGroup;
  eng::Ref<FooterButton> _btnCollection, _btnShop, _btnHome, _btnStory, _btnMypage;
  eng::OptRef<BaseButton> _btnDebug;
  eng::OptRef<eng::ui::Text> _txtDebugTime;
  ENG_FIELDS(_bg, _canvasGroup, _btnCollection, _btnShop, _btnHome, _btnStory, _btnMypage,
             _btnDebug, _txtDebugTime)
};
