// The behaviour of the generic dialog 2: downloads the scenario exports archive from the content
// server into the cache, where its folder AppJSON/ supplies newer sound tables than the built-in
// ones. The dialog's first text shows the age of both copies before, and the progress during.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/messaging/message_center.h"

class CustomDialogManager;

class DebugPravikJsonUpdate : public eng::Component, public NotificationReceiver {
  ENG_COMPONENT(DebugPravikJsonUpdate, eng::Component)
  ENG_NO_FIELDS
  ENG_NOTIFICATIONS(DebugPravikJsonUpdate, dialogActionCenterInDialog, dialogActionCommonClose)

 public:
  // Gives `dialog` this behaviour (the hook of dialog 2).
  static void Attach(CustomDialogManager& dialog);
  void SetDialog(CustomDialogManager* dialog);
  const std::string& TargetUrl() const { return _targetUrl; }

  void dialogActionCenterInDialog(const Notification& note);
  void dialogActionCommonClose(const Notification& note);

 private:
  bool IsMine(const Notification& note) const;
  void SetText(const std::string& text);
  void ShowButtons(bool first, bool close);

  std::string _targetUrl;
  eng::Ref<CustomDialogManager> _dialogManager;
  bool _downloading = false;
};
