// The generic dialogs' parts by position, as the home's dialogs address them.
#pragma once

#include "engine/core/format.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/routines/utility.h"

namespace dialog_children {

inline eng::Object* Child(eng::Object* group, int i) {
  return group && i < group->childCount() ? group->child(i) : nullptr;
}
inline eng::ui::Text* Text(CustomDialogManager* d, int i) {
  auto* o = Child(d ? d->Texts() : nullptr, i);
  return o ? o->GetComponentInChildren<eng::ui::Text>(true) : nullptr;
}
inline eng::ui::Image* Image(CustomDialogManager* d, int i) {
  auto* o = Child(d ? d->Images() : nullptr, i);
  return o ? o->GetComponentInChildren<eng::ui::Image>(true) : nullptr;
}
inline eng::Object* Button(CustomDialogManager* d, int i) {
  return Child(d ? d->Buttons() : nullptr, i);
}
inline void SetActive(eng::Object* o, bool on) {
  if (o) o->SetActive(on);
}
inline void SetTextActive(CustomDialogManager* d, int i, bool on) {
  SetActive(Child(d ? d->Texts() : nullptr, i), on);
}
inline void SetImageActive(CustomDialogManager* d, int i, bool on) {
  SetActive(Child(d ? d->Images() : nullptr, i), on);
}
// The text's own template formatted with the arguments.
template <class... A>
void FormatOwn(eng::ui::Text* t, const A&... args) {
  if (t) t->SetText(eng::Format(t->text(), args...));
}

// The right button as the offer of a rewarded video: the yellow face with the film mark, its
// label moved clear of the mark and white.
inline void DressVideoButton(CustomDialogManager* d) {
  auto* button = Button(d, 1);
  if (!button) return;
  if (auto* image = button->GetComponent<eng::ui::Image>())
    Utility::SetImage(*image, "button_2_plusmovie", "Common", false);
  if (auto* layout = button->GetComponentInChildren<eng::ui::HorizontalLayoutGroup>(true))
    layout->SetPadding(100, layout->paddingRight(), layout->paddingTop(), layout->paddingBottom());
  if (auto* label = button->GetComponentInChildren<eng::ui::Text>(true))
    label->SetColor({1, 1, 1, label->color().a});
}

}  // namespace dialog_children
