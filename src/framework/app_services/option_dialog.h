// The two-page options dialog: music and sound-effect volumes and the text speed with a live
// sample on page 1, the notification switches on page 2. Every change takes effect and is stored
// at once; closing stores nothing. It is a template of its own, made by Show.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/ui/base_button.h"

class OptionDialog : public eng::Component {
  ENG_COMPONENT(OptionDialog, eng::Component)

 public:
  using Action = std::function<void()>;
  static constexpr const char* kTemplate = "Prefabs/Common/OptionDialog";
  static constexpr int PAGE_MAX = 2;

  // A fresh dialog at the top of the scene, opening; the caller then sets OnComplete.
  // (Create is the engine's factory of every component, so the dialog opens through Show.)
  static OptionDialog* Show();
  void SetOnComplete(Action action) { _onComplete = std::move(action); }

  // Step 0..4 of a text-speed multiplier, and back; another value gives step 0.
  static int TextSpeedStep(float speed);
  static float TextSpeedOfStep(int step);

  void StartAnimation();
  void SetDialogPage(int page);
  void OnSwitchLocalNotice(bool isOn);
  void OnSwitchMidnightNotice(bool isOn, bool isUiOnlyChange);
  void SetMidnightNoticeUiState(bool isActive);
  int GetNowTextSpeedUiValue() const;
  void OnValueChange_Bgm();
  void OnValueChange_Se();
  void OnValueChange_TextSpeed();
  int NowPage() const { return _iNowPage; }
  float TextSpeed() const { return _fTextSpeed; }

  void Start() override;

 private:
  eng::Routine SetWindowTextAnimation();
  void Close();
  void MoveSwitch(eng::ui::Image& highlight, eng::ui::Button& on, eng::ui::Button& off,
                  eng::ui::Text& onLabel, eng::ui::Text& offLabel, bool isOn);

  eng::Ref<BaseButton> _btnClose, _btnLeft, _btnRight;
  std::vector<eng::Ref<eng::ui::Image>> _imagesPageDot;
  eng::SpritePtr _spritePageEnableDot, _spritePageDisableDot;
  std::vector<eng::Ref<eng::ui::CanvasGroup>> _canvasGroupsPage;
  eng::Ref<eng::ui::Slider> _sliderBgm, _sliderSe, _sliderTextSpeed;
  eng::Ref<eng::ui::Text> _txtTextSpeedScale, _txtTextSpeedSample;
  eng::Ref<eng::ui::Button> _btnNoticeOn, _btnNoticeOff;
  eng::Ref<eng::ui::Text> _txtNoticeStateOn, _txtNoticeStateOff;
  eng::Ref<eng::ui::Image> _imgNoticeState;
  eng::Ref<eng::ui::Button> _btnMidnightNoticeOn, _btnMidnightNoticeOff;
  eng::Ref<eng::ui::Text> _txtMidnightNoticeStateOn, _txtMidnightNoticeStateOff;
  eng::Ref<eng::ui::Image> _imgMidnightNoticeState;
  eng::Ref<eng::ui::Text> _txtMidnightNoticeTitle, _txtMidnightNoticeSubTitle;
  eng::Ref<eng::ui::Image> _imgBg;
  eng::Ref<eng::Object> _rtDialog;
  ENG_FIELDS(_btnClose, _btnLeft, _btnRight, _imagesPageDot, _spritePageEnableDot,
             _spritePageDisableDot, _canvasGroupsPage, _sliderBgm, _sliderSe, _sliderTextSpeed,
             _txtTextSpeedScale, _txtTextSpeedSample, _btnNoticeOn, _btnNoticeOff,
             _txtNoticeStateOn, _txtNoticeStateOff, _imgNoticeState, _btnMidnightNoticeOn,
             _btnMidnightNoticeOff, _txtMidnightNoticeStateOn, _txtMidnightNoticeStateOff,
             _imgMidnightNoticeState, _txtMidnightNoticeTitle, _txtMidnightNoticeSubTitle, _imgBg,
             _rtDialog)

  int _iNowPage = 1;
  int _iWindowTextPos = 0;
  std::string _strMessage = "テキストの表示速度を調整します";
  float _fTextSpeed = 1.0f;
  Action _onComplete;
  bool _closing = false;
};
