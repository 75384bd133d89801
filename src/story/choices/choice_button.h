// One answer of a choice: selectable and white, or grey and answering only with a dialog. The
// chosen button tells every button of the layer, which then fade or blink.
#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/messaging/message_center.h"

// Observes "OnStoryChoice" from OnEnable on, and both the chosen button and the others react in
// that one handler.
class ChoiceButton : public eng::Component, public NotificationReceiver {
  ENG_COMPONENT(ChoiceButton, eng::Component)
  ENG_NOTIFICATIONS(ChoiceButton, OnStoryChoice)
 public:
  using Action = std::function<void()>;
  // Stores both actions: tapAction runs at the tap itself, completeAction only after the blinking
  // and the pause.
  void SetButtonAction(Action tapAction, Action completeAction, bool isReplay);
  void SetMessage(const std::string& text) { _txtMessage->SetText(text); }
  const std::string& Message() const { return _txtMessage->text(); }
  void Param(int value) { _iParam = value; }
  int GetParam() const { return _iParam; }
  // A setter despite its name; GetIsButtonActive reads the value. It changes the tint and the
  // click behaviour but leaves the button clickable.
  void IsButtonActive(bool active);
  bool GetIsButtonActive() const { return _isButtonActive; }
  bool IsCreateHeartEffect() const { return _isCreateHeartEffect; }
  void SetIsCreateHeartEffect(bool on) { _isCreateHeartEffect = on; }
  eng::ui::Button* BtnChocie() const { return _btnChoice.get(); }

  void OnEnable() override;
  void OnStoryChoice(const Notification& n);

 private:
  void OnClick();

  eng::Ref<eng::ui::CanvasGroup> _canvasGroup;
  eng::Ref<eng::ui::Button> _btnChoice;
  eng::Ref<eng::ui::Image> _imgButton;
  eng::Ref<eng::ui::Text> _txtMessage;
  ENG_FIELDS(_canvasGroup, _btnChoice, _imgButton, _txtMessage)

  bool _isChoice = false;
  // _pendingComplete waits from setup, and an accepted tap copies it to _onCompleteAction, which
  // the end of the animation calls.
  Action _tapAction, _onCompleteAction, _pendingComplete;
  // Picks which of two dialogs an inactive button opens.
  bool _isReplay = false;
  // Handed to the heart effect when that is created.
  int _iParam = 0;
  bool _isButtonActive = true;
  // Also lengthens the pause before the complete action from 1 s to 3 s.
  bool _isCreateHeartEffect = false;
};
