/*
 * Shows the options dialog and passes each change straight to CommonManager. Start binds the
 * sliders, loads the stored settings into the controls, then binds the buttons and starts the
 * looping text sample. The sample and the text-speed slider share _fTextSpeed, so moving the
 * slider changes the pace of the running sample. The midnight switch depends on the main notice
 * switch and is greyed out while that is off. Close may be requested repeatedly but runs once, and
 * destroys the object after its slide.
 */
#include "framework/app_services/option_dialog.h"

#include <array>
#include <cmath>

#include "engine/anim/tween.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "framework/app_services/common_manager.h"
#include "framework/common/colors.h"
#include "framework/ui/base_button.h"
#include "storage/audio/audio_manager.h"
#include "storage/audio/sound_keys.h"

namespace {

// The slider value is an index into this table, so its order is the order of the steps. Each entry
// is exact in binary floating point, which lets TextSpeedStep compare with ==; an entry such as
// 0.7 would match only the identical float.
constexpr std::array<float, 5> kTextSpeeds{0.5f, 0.75f, 1.0f, 1.5f, 2.0f};
constexpr float kSwitchSeconds = 0.25f;
// The pause after a character at speed 1. It is divided by the multiplier: 8.75 ms at 2.0 and 35
// ms at 0.5.
constexpr float kCharSeconds = 0.0175f;
const eng::Color kWhite{1, 1, 1, 1};

eng::Seconds S(float s) {
  return eng::Seconds(s);
}

}  // namespace

OptionDialog* OptionDialog::Show() {
  auto* dialog = eng::Templates::Instantiate<OptionDialog>(kTemplate);
  if (dialog) dialog->StartAnimation();
  return dialog;
}

int OptionDialog::TextSpeedStep(float speed) {
  for (int i = 0; i < static_cast<int>(kTextSpeeds.size()); ++i)
    if (speed == kTextSpeeds[i]) return i;
  return 0;
}

float OptionDialog::TextSpeedOfStep(int step) {
  // Real speeds are positive, so -1 marks a step outside the table; OnValueChange_TextSpeed tests
  // for it.
  return step >= 0 && step < static_cast<int>(kTextSpeeds.size()) ? kTextSpeeds[step] : -1;
}

void OptionDialog::StartAnimation() {
  // About 0.247, used for the alpha as well as the three colour channels, so the backdrop ends as
  // a faint dark veil and not as solid grey.
  const float grey = 63.f / 255;
  _imgBg->SetColor({1, 1, 1, 0});
  eng::Tween(this, _imgBg->ColorTo({grey, grey, grey, grey}, S(0.15f)));
  _rtDialog->transform().SetLocalPosition({0, -300, 0});
  eng::Tween(this, _rtDialog->transform().MoveLocalY(100, S(0.15f))).Ease(eng::Ease::OutSine);
}

void OptionDialog::Start() {
  // The template's handlers: bound before the stored values are set, so that a value that
  // differs from the template's runs its handler.
  _sliderBgm->onValueChanged().AddListener(this, [this](float) { OnValueChange_Bgm(); });
  _sliderSe->onValueChanged().AddListener(this, [this](float) { OnValueChange_Se(); });
  _sliderTextSpeed->onValueChanged().AddListener(this,
                                                 [this](float) { OnValueChange_TextSpeed(); });
  _sliderBgm->SetValue(static_cast<float>(CommonManager::GetBgmVolumeScale()));
  _sliderSe->SetValue(static_cast<float>(CommonManager::GetSEVolumeScale()));
  _sliderTextSpeed->SetValue(static_cast<float>(GetNowTextSpeedUiValue()));
  // Set directly as well, because the slider's handler does not run when the stored step equals
  // the value from the template.
  _fTextSpeed = kTextSpeeds[GetNowTextSpeedUiValue()];
  _txtTextSpeedScale->SetText(eng::Format("×{0:F2}", _fTextSpeed));

  // The same methods serve the clicks, so opening the dialog also saves the two values just read,
  // unchanged.
  OnSwitchLocalNotice(CommonManager::IsLocalNotice());
  OnSwitchMidnightNotice(CommonManager::IsMidnightNotice(), false);
  SetMidnightNoticeUiState(CommonManager::IsLocalNotice());
  SetDialogPage(1);

  _btnClose->OnClick([this] { Close(); }, 100);
  _btnLeft->OnClick(
      [this] {
        _iNowPage = std::max(_iNowPage - 1, 1);
        SetDialogPage(_iNowPage);
      },
      100);
  _btnRight->OnClick(
      [this] {
        _iNowPage = std::min(_iNowPage + 1, PAGE_MAX);
        SetDialogPage(_iNowPage);
      },
      100);
  _btnNoticeOn->OnClick(this, [this] { OnSwitchLocalNotice(true); });
  _btnNoticeOff->OnClick(this, [this] { OnSwitchLocalNotice(false); });
  auto night = [this](bool on) {
    OnSwitchMidnightNotice(on, false);
    AudioManager::Instance().PlaySEOneShot(SoundKeys::SE_UI_BUTTON);
  };
  // The handlers copy night, a local that is gone once Start returns; a capture by reference would
  // dangle at the first click.
  _btnMidnightNoticeOn->OnClick(this, [night] { night(true); });
  _btnMidnightNoticeOff->OnClick(this, [night] { night(false); });
  eng::StartRoutine(this, SetWindowTextAnimation());
}

// Pages count from 1 and the vectors from 0, hence i + 1. The method does not touch _iNowPage; the
// arrow handlers update that first and pass it in.
void OptionDialog::SetDialogPage(int page) {
  for (int i = 0; i < static_cast<int>(_imagesPageDot.size()); ++i)
    if (_imagesPageDot[i])
      _imagesPageDot[i]->SetSprite(i + 1 == page ? _spritePageEnableDot : _spritePageDisableDot);
  for (int i = 0; i < static_cast<int>(_canvasGroupsPage.size()); ++i) {
    auto& group = _canvasGroupsPage[i];
    if (!group) continue;
    const bool shown = i + 1 == page;
    // A hidden page stays active at alpha 0, so its input has to be switched off too, or its
    // invisible controls could take clicks meant for the page on show.
    group->SetAlpha(shown ? 1 : 0);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
  }
  if (auto* b = _btnLeft->button()) b->SetInteractable(page > 1);
  if (auto* b = _btnRight->button()) b->SetInteractable(page < PAGE_MAX);
}

void OptionDialog::OnValueChange_Bgm() {
  // The cast drops any fraction: 7.9 is stored as 7.
  CommonManager::SaveBgmVolume(static_cast<int>(_sliderBgm->value()));
}

void OptionDialog::OnValueChange_Se() {
  CommonManager::SaveSEVolume(static_cast<int>(_sliderSe->value()));
  // Played after the save, so the click serves as a sample of the level just chosen.
  AudioManager::Instance().PlaySEOneShot(SoundKeys::SE_UI_BUTTON);
}

void OptionDialog::OnValueChange_TextSpeed() {
  const float speed = TextSpeedOfStep(static_cast<int>(_sliderTextSpeed->value()));
  // A step outside the table keeps the previous speed. This also keeps _fTextSpeed above zero,
  // which the sample needs because it divides by it.
  if (speed > 0) _fTextSpeed = speed;
  eng::LogInfo(eng::Format("テキスト速度：{0}", _fTextSpeed));
  _txtTextSpeedScale->SetText(eng::Format("×{0:F2}", _fTextSpeed));
  CommonManager::SaveTextSpeed(_fTextSpeed);
}

int OptionDialog::GetNowTextSpeedUiValue() const {
  // A stored speed that is not in the table gives step 0, so the dialog then shows ×0.50.
  return TextSpeedStep(CommonManager::GetTextSpeed());
}

void OptionDialog::MoveSwitch(eng::ui::Image& highlight, eng::ui::Button& on, eng::ui::Button& off,
                              eng::ui::Text& onLabel, eng::ui::Text& offLabel, bool isOn) {
  // The highlight takes the chosen button's local x, which lines up only if the highlight and both
  // buttons are placed in the same local space.
  const float x = (isOn ? on : off).transform().localPosition().x;
  eng::Tween(this, highlight.transform().MoveLocalX(x, S(kSwitchSeconds)));
  eng::Tween(this, onLabel.ColorTo(isOn ? kWhite : Colors::OptionDialogBlack, S(kSwitchSeconds)));
  eng::Tween(this, offLabel.ColorTo(isOn ? Colors::OptionDialogBlack : kWhite, S(kSwitchSeconds)));
}

void OptionDialog::OnSwitchLocalNotice(bool isOn) {
  MoveSwitch(*_imgNoticeState, *_btnNoticeOn, *_btnNoticeOff, *_txtNoticeStateOn,
             *_txtNoticeStateOff, isOn);
  // Turning the main switch off disables the midnight one but leaves its stored value alone, so
  // turning it on again brings the earlier choice back.
  SetMidnightNoticeUiState(isOn);
  CommonManager::SaveIsLocalNotice(isOn);
}

// With isUiOnlyChange true the switch is only redrawn from the stored value; false also saves
// isOn.
void OptionDialog::OnSwitchMidnightNotice(bool isOn, bool isUiOnlyChange) {
  MoveSwitch(*_imgMidnightNoticeState, *_btnMidnightNoticeOn, *_btnMidnightNoticeOff,
             *_txtMidnightNoticeStateOn, *_txtMidnightNoticeStateOff, isOn);
  if (!isUiOnlyChange) CommonManager::SaveIsMidnightNotice(isOn);
}

void OptionDialog::SetMidnightNoticeUiState(bool isActive) {
  const eng::Color light = isActive ? kWhite : Colors::OptionDialogGray;
  const eng::Color dark = isActive ? Colors::OptionDialogBlack : Colors::OptionDialogGray;
  eng::Tween(this, _imgMidnightNoticeState->ColorTo(light, S(kSwitchSeconds)));
  eng::Tween(this, _txtMidnightNoticeStateOn->ColorTo(light, S(kSwitchSeconds)));
  eng::Tween(this, _txtMidnightNoticeStateOff->ColorTo(light, S(kSwitchSeconds)));
  eng::Tween(this, _txtMidnightNoticeTitle->ColorTo(dark, S(kSwitchSeconds)));
  eng::Tween(this, _txtMidnightNoticeSubTitle->ColorTo(dark, S(kSwitchSeconds)));
  _btnMidnightNoticeOn->SetInteractable(isActive);
  _btnMidnightNoticeOff->SetInteractable(isActive);
  // Has to follow the tweens above, which send both labels to white: MoveSwitch then gives the
  // label that is not selected its black again.
  if (isActive) OnSwitchMidnightNotice(CommonManager::IsMidnightNotice(), true);
}

eng::Routine OptionDialog::SetWindowTextAnimation() {
  // Counts characters and not bytes, to match SetVisibleCharacters: the sample text has 15. Once
  // is enough, as the loop does not change the text.
  const int total = [this] {
    int n = 0;
    for (unsigned char c : _strMessage)
      if ((c & 0xC0) != 0x80) ++n;
    return n;
  }();
  // Has no exit of its own: it reveals one character per pass, holds the full text for a second,
  // blanks it and starts over.
  for (;;) {
    co_await eng::NextFrame();
    if (_iWindowTextPos < total) {
      ++_iWindowTextPos;
      _txtTextSpeedSample->SetText(_strMessage);
      _txtTextSpeedSample->SetVisibleCharacters(_iWindowTextPos);
      // The speed is read again for each character, so a slider move takes effect at the next one.
      co_await eng::WaitRealtime(S(kCharSeconds / _fTextSpeed));
    } else {
      co_await eng::Wait(S(1.0f));
      _txtTextSpeedSample->SetVisibleCharacters(0);
      _iWindowTextPos = 0;
      co_await eng::WaitRealtime(S(kCharSeconds / _fTextSpeed));
    }
  }
}

void OptionDialog::Close() {
  // The closing slide takes 0.2 seconds; a second request in that time would call _onComplete
  // again and start the tweens twice.
  if (_closing) return;
  _closing = true;
  if (_onComplete) _onComplete();
  _btnClose->object().SetActive(false);
  eng::Tween(this, _imgBg->ColorTo({1, 1, 1, 0}, S(0.2f)));
  auto& closeTransform = _btnClose->transform();
  // The button moves 1500 down from where it stands, while the dialog below goes to the absolute
  // height -1500.
  eng::Tween(this, closeTransform.MoveLocalY(closeTransform.localPosition().y - 1500, S(0.2f)));
  // Destroying the object waits for the slide to end, since the tweens belong to this component
  // and move its parts.
  eng::Tween(this, _rtDialog->transform().MoveLocalY(-1500, S(0.2f))).OnComplete([this] {
    eng::Destroy(&object());
  });
}
