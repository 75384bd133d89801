/*
 * Takes a tap, announces it to all observers of "OnStoryChoice" and finishes the choice with a
 * timed animation. The tapped button receives its own notice like the others; _isChoice tells it
 * to blink and later run the complete action, while the rest fade out. SetButtonAction has to come
 * first, as it installs the click handler and both actions.
 */
#include "story/choices/choice_button.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "framework/common/common.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "storage/audio/audio_manager.h"
#include "storage/audio/sound_keys.h"
#include "story/choices/choice_effect.h"
#include "story/player/story_screen.h"

using namespace std::chrono_literals;

void ChoiceButton::SetButtonAction(Action tapAction, Action completeAction, bool isReplay) {
  _tapAction = std::move(tapAction);
  _pendingComplete = std::move(completeAction);
  _isReplay = isReplay;
  _btnChoice->OnClick(this, [this] { OnClick(); });
}

void ChoiceButton::IsButtonActive(bool active) {
  _isButtonActive = active;
  const eng::Color c = active ? eng::Color{1, 1, 1, 1} : eng::Color{0.5f, 0.5f, 0.5f, 1};
  _imgButton->SetColor(c);
  _txtMessage->SetTint(c);
}

void ChoiceButton::OnEnable() {
  MessageCenter::Instance().AddObserver(this, "OnStoryChoice");
}

void ChoiceButton::OnClick() {
  // An inactive button still receives clicks, so that it can explain itself with a dialog; neither
  // action runs and no notice is sent.
  if (!_isButtonActive) {
    const auto name =
        _isReplay ? Dialog::Name::EventNotChoiceDialog : Dialog::Name::EventNotChoiceDialog2;
    auto* dialog = DialogManager::Instance().CreateDialog(name, StoryScreen::DialogParent());
    if (dialog) dialog->AddAction([dialog] { dialog->HideDialog(); }, {}, {}, {});
    return;
  }
  if (_tapAction) _tapAction();
  AudioManager::Instance().PlaySE(SoundKeys::SE_SELECT_TOUCH_CHOICE, false);
  _onCompleteAction = _pendingComplete;
  // Input is shut off before the notice goes out, so a second tap cannot choose again.
  _canvasGroup->SetInteractable(false);
  _canvasGroup->SetBlocksRaycasts(false);
  // Must be set before posting, because OnStoryChoice reads it to choose between blinking and
  // fading.
  _isChoice = true;
  MessageCenter::Instance().PostNotification(this, "OnStoryChoice");
}

void ChoiceButton::OnStoryChoice(const Notification&) {
  _btnChoice->SetInteractable(false);
  if (!_isChoice) {
    eng::Tween(this, _canvasGroup->FadeTo(0, 0.5s)).RealTime();
    return;
  }
  auto seq = eng::Sequence(this);
  // Three blinks of 0.3 s make 0.9 s; with the 1 s wait and the 0.25 s fade the sequence takes
  // 2.15 s. The complete action follows after another 1 s, or 3 s with the heart effect, so at
  // 3.15 s or 5.15 s.
  for (int i = 0; i < 3; ++i)
    seq.Append(_canvasGroup->FadeTo(0.25f, 0.15s)).Append(_canvasGroup->FadeTo(1, 0.15s));
  seq.Wait(1s).Append(_canvasGroup->FadeTo(0, 0.25s)).Then([this] {
    // The effect hangs two levels up, outside the button's direct parent; without such an ancestor
    // it is skipped, but the longer pause still applies.
    eng::Object* holder = object().parent() ? object().parent()->parent() : nullptr;
    if (_isCreateHeartEffect && holder) {
      eng::LogInfo("選択肢演出作成:" + _txtMessage->text());
      if (auto* heart = ChoiceEffect::Create(holder)) heart->Init(_iParam);
    }
    const auto pause = _isCreateHeartEffect ? 3s : 1s;
    eng::DelayedCall(this, pause, [this] {
      if (_onCompleteAction) _onCompleteAction();
    }).RealTime();
  });
  seq.RealTime();
}
