/*
 * Connects a built dialog to its behaviour and to the dialog notifications. SetCustomDialog looks
 * the id up in the hooks and lets the behaviour attach itself; the remaining methods work from any
 * component on the dialog object, because they go through DialogPart to the part that was built.
 */
#include "framework/dialog/custom_dialog_manager.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "framework/common/framework_hooks.h"

void CustomDialogManager::HideDialog(Action action, bool isFinishActionShowDialog) {
  if (DialogManager* part = DialogPart())
    part->endAnimation(std::move(action), isFinishActionShowDialog);
}

void CustomDialogManager::SetCustomDialog(int dialogID, const eng::JsonValue&,
                                          const eng::JsonValue&) {
  auto& behaviours = FrameworkHooks::Get().dialogBehaviours;
  auto it = behaviours.find(dialogID);
  if (it == behaviours.end() || !it->second.attach) return;
  // Read before attach runs, so registering does not depend on the map entry afterwards.
  bool observes = it->second.observesNotifications;
  it->second.attach(*this);
  if (observes) AddNotificationObserver(this);
}

void CustomDialogManager::AddNotificationObserver(eng::Component* observer) {
  MessageCenter& center = MessageCenter::Instance();
  for (const char* name :
       {"dialogActionRightInDialog", "dialogActionLeftInDialog", "dialogActionCenterInDialog",
        "dialogActionDialogUpperRight", "dialogActionCommonClose"})
    center.AddObserver(observer, name);
}

// A result of 0 does not tell a missing id from a stored 0.
int CustomDialogManager::GetParseNotificationDialogID(const Notification& note) {
  if (!note.data.IsObject()) return 0;
  for (auto& [key, value] : note.data.Members())
    if (key == "dialogID") return static_cast<int>(value.ToInt());
  return 0;
}

// Compares with the built part's name, since CreateDialog sets the id on that part and not on a
// behaviour added beside it.
bool CustomDialogManager::IsClickDialog(int dialogID) const {
  DialogManager* part = DialogPart();
  return part && dialogID == static_cast<int>(part->DialogName());
}

DialogManager* CustomDialogManager::DialogPart() const {
  return object().GetComponent<DialogManager>();
}

// The four handlers only log here; a behaviour overrides the ones it needs.
void CustomDialogManager::dialogActionCenterInDialog(const Notification&) {
  eng::LogInfo("dialogActionCenterInDialog");
}
void CustomDialogManager::dialogActionLeftInDialog(const Notification&) {
  eng::LogInfo("dialogActionLeftInDialog");
}
void CustomDialogManager::dialogActionRightInDialog(const Notification&) {
  eng::LogInfo("dialogActionRightInDialog");
}
void CustomDialogManager::dialogActionCommonClose(const Notification&) {
  eng::LogInfo("dialogActionCommonClose");
}
