#include "framework/dialog/dialog_base.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace {
// Every control below goes deaf at once, so a second tap of a double tap lands on nothing.
void StopTaps(eng::Object& dialogObject) {
  auto* group = dialogObject.GetComponent<eng::ui::CanvasGroup>();
  if (!group) group = dialogObject.AddComponent<eng::ui::CanvasGroup>();
  group->SetInteractable(false);
}
}  // namespace

bool DialogBase::BeginClose() {
  if (closing_) return false;
  closing_ = true;
  StopTaps(object());
  return true;
}

bool DialogBase::BeginClose(eng::Object& dialogObject) {
  auto* base = dialogObject.GetComponent<DialogBase>();
  if (!base) base = dialogObject.AddComponent<DialogBase>();
  return base->BeginClose();
}

bool DialogBase::IsClosing(const eng::Object& dialogObject) {
  auto* base = dialogObject.GetComponent<DialogBase>();
  return base && base->IsClosing();
}
