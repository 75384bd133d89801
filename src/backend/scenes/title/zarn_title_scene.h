// The title scene, where the game's own logic starts every time: a caution card, the first
// backend request (a new user on the first start, else the points), the checks that follow a
// good answer, the reveal of the logo and the start button, and on a tap the terms (first start)
// and the loading scene. Everything that must outlive the scene lives in the backend client, the
// save store and the preferences.
#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/base_button.h"

class ZarnTitleScene : public eng::Component {
  ENG_COMPONENT(ZarnTitleScene, eng::Component)

 public:
  static constexpr const char* SceneName = "ZarnTitleScene";
  static constexpr const char* INHERITANCE_COMPLETED_AND_DATA_RESET =
      "zarn_inheri_comp_and_d_r_akr2n4";

  void Awake() override;
  void Start() override;

 private:
  void wakeAppEffect();
  void StartZarnRequestAction();
  void ZarnStartRequest();
  void ZarnRequestCallback();
  void ZarnNotIssueRequestCallback();
  void Reveal();
  void animLogoFadeIn();
  void animLogoFadeOut();
  void OnTapToStart();
  void GoToLoading();
  void OpenTermsOfService(bool readOnly);
  void OpenMenu();
  void SetVersionText();

  eng::Ref<eng::ui::Text> _txtUserID;
  eng::Ref<eng::ui::Text> _txtVersion;
  eng::Ref<eng::ui::Button> _btnMainScene;
  eng::Ref<eng::ui::Button> _btnInheritance;
  eng::Ref<eng::ui::Button> _btnCacheClear;
  eng::Ref<BaseButton> _btnMenu;
  eng::Ref<eng::ui::Image> _imgWhite;
  eng::Ref<eng::Object> _uiTops;
  eng::Ref<eng::Object> _uiBottoms;
  eng::Ref<eng::ui::CanvasGroup> _canvasGroupWarning;
  eng::Ref<eng::ui::CanvasGroup> _txtWarning;
  eng::Ref<eng::ui::Image> _imgTapScreen;
  eng::Ref<eng::ui::Image> _imgLogo;
  eng::Ref<eng::ui::Button> _btnWarningSkip;
  eng::Ref<eng::Object> _debugs;
  eng::Ref<eng::ui::Button> _btnDebugSwitch;
  ENG_FIELDS(_txtUserID, _txtVersion, _btnMainScene, _btnInheritance, _btnCacheClear, _btnMenu,
             _imgWhite, _uiTops, _uiBottoms, _canvasGroupWarning, _txtWarning, _imgTapScreen,
             _imgLogo, _btnWarningSkip, _debugs, _btnDebugSwitch)

  eng::TweenHandle _warningDelay;
  bool _leaving = false;
};
