// The modal connecting dialog that the backend client opens when a request starts. It dims the
// screen, spins, and closes itself when the request finishes, after a delay that depends on the
// request type; one opened for receiving all gifts stays until it is told to go.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/messaging/message_center.h"

class ConnectingDialog : public eng::Component, public NotificationReceiver {
  ENG_COMPONENT(ConnectingDialog, eng::Component)
  ENG_NOTIFICATIONS(ConnectingDialog, ZarnConnectingFinished, ConnectingDialogDestroy)

 public:
  void ZarnConnectingFinished(const Notification& note);
  void ConnectingDialogDestroy(const Notification& note);
  void ConnectingDialogDestroy();

  void Awake() override;
  void Start() override;

  bool notCloseZarnConnectingFinished = false;

 private:
  void CloseAfter(float seconds);

  eng::Ref<eng::ui::Image> _imgBg;
  eng::Ref<eng::ui::Text> _txtDataSaving;
  ENG_FIELDS(_imgBg, _txtDataSaving, notCloseZarnConnectingFinished)
  bool closing_ = false;
};

class ConnectingDialogCreator {
 public:
  // Under `parent`, or the canvas tagged "UICanvas" when null; returns the dialog's object.
  static eng::Object* CreateDialog(eng::Object* parent);
};
