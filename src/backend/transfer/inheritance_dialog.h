// The player's side of moving a save. On the old device it issues a transfer code (uploading the
// save) and shows the id, the password and how long they stay valid; on the new device it takes an
// id and a password, receives the save, confirms the move and restarts at the title. One page of
// the dialog is shown at a time.
#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/messaging/message_center.h"

class InheritanceDialog : public eng::Component, public NotificationReceiver {
  ENG_COMPONENT(InheritanceDialog, eng::Component)
  ENG_NOTIFICATIONS(InheritanceDialog, AddInheritance, ErrorInheritance, ErrorConnect,
                    ReceiveInheritanceData, ReceiveErrorSameUser, ErrorCodeMissing,
                    ErrorUserMissing)

 public:
  enum class TitleType { BigDialog = 0, SmallDialog = 1 };
  static constexpr const char* PrefabPath = "Prefabs/InheritanceDialog";
  // "※この引継ぎデータは…まで有効です" for an issue time and a period in days.
  static std::string TimeLimitText(const std::string& created, int periodDays);

  void SetTitle(const std::string& text, TitleType type);
  void Reset();
  void startAnimation();
  void endAnimation(const std::function<void()>& finishAction);
  void OnSend();
  void OnReceiveRequest();

  void AddInheritance(const Notification&);
  void ErrorInheritance(const Notification&);
  void ErrorConnect(const Notification&);
  void ReceiveInheritanceData(const Notification&);
  void ReceiveErrorSameUser(const Notification&);
  void ErrorCodeMissing(const Notification&);
  void ErrorUserMissing(const Notification&);

  int _inheritanceType = 0;
  void Start() override;

 private:
  void Upload();
  void Page(eng::Object* from, eng::Object* to, const std::string& title, TitleType type);
  void Close();

  eng::Ref<eng::Object> _choices, _rules, _sends, _sendComplete, _sendFailed, _receives,
      _receiveErrorSameUser, _receiveComplete;
  eng::Ref<eng::ui::Button> _btnChoiceSend, _btnChoiceReceive, _btnChoiceRestore, _btnRuleYes,
      _btnRuleNo, _btnSend, _btnSendFailedRetry, _btnReceive, _btnClose;
  eng::Ref<eng::ui::Text> _txtClientUserId, _txtClientPassword, _txtTimeLimit, _txtReceiveMessage,
      _txtReceiveAlert, _txtReceiveErrorConnect, _txtReceiveErrorDifferentPlatform, _txtReceiving,
      _txtReceiveComplete, _txtTitle;
  eng::Ref<eng::ui::InputField> _inputFieldUserId, _inputFieldPassword;
  eng::Ref<eng::Object> _rtDialog;
  eng::Ref<eng::ui::CanvasGroup> _canvasGroup;
  eng::Ref<eng::ui::Image> _imgBg;
  ENG_FIELDS(_choices, _rules, _sends, _sendComplete, _sendFailed, _receives, _receiveErrorSameUser,
             _receiveComplete, _btnChoiceSend, _btnChoiceReceive, _btnChoiceRestore, _btnRuleYes,
             _btnRuleNo, _btnSend, _btnSendFailedRetry, _btnReceive, _btnClose, _txtClientUserId,
             _txtClientPassword, _txtTimeLimit, _txtReceiveMessage, _txtReceiveAlert,
             _txtReceiveErrorConnect, _txtReceiveErrorDifferentPlatform, _txtReceiving,
             _txtReceiveComplete, _txtTitle, _inputFieldUserId, _inputFieldPassword, _rtDialog,
             _canvasGroup, _imgBg)

  int _actionType = 0;
  bool _isConnecting = false;
  bool _closing = false;
};

class InheritanceDialogCreator {
 public:
  static InheritanceDialog* CreateDialog(eng::Object* parent);
  static InheritanceDialog* CreateRestoreDialog(eng::Object* parent);
};
