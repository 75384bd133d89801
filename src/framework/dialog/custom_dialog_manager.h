// The part of every built dialog that callers hold, and the base of dialog behaviours. A behaviour
// is a further subclass added to the dialog object while it is built (by id, through the hooks the
// app fills in); it hears the dialog notifications and checks that a notification is its own.
#pragma once

#include <functional>

#include "engine/core/json.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/messaging/message_center.h"

class CustomDialogManager : public DialogManager, public NotificationReceiver {
  ENG_COMPONENT(CustomDialogManager, DialogManager)
  ENG_NO_FIELDS
  ENG_NOTIFICATIONS(CustomDialogManager, dialogActionCenterInDialog, dialogActionLeftInDialog,
                    dialogActionRightInDialog, dialogActionCommonClose)

 public:
  // Closes the dialog (see DialogManager::endAnimation); `action` runs just before it is
  // destroyed. Pass `isFinishActionShowDialog` when `action` opens another dialog.
  void HideDialog(Action action = {}, bool isFinishActionShowDialog = false);
  // Gives the dialog its behaviour by id while it is built; other ids get none.
  void SetCustomDialog(int dialogID, const eng::JsonValue& dialogInfo,
                       const eng::JsonValue& defaultDialogInfo);
  // Registers `observer` for the five dialog notifications.
  void AddNotificationObserver(eng::Component* observer);
  // The "dialogID" of a notification's data; 0 without one.
  static int GetParseNotificationDialogID(const Notification& note);
  // Whether `dialogID` is this dialog's id.
  bool IsClickDialog(int dialogID) const;
  // The dialog's own part: the first DialogManager on this object.
  DialogManager* DialogPart() const;

  virtual void dialogActionCenterInDialog(const Notification& note);
  virtual void dialogActionLeftInDialog(const Notification& note);
  virtual void dialogActionRightInDialog(const Notification& note);
  virtual void dialogActionCommonClose(const Notification& note);
};
