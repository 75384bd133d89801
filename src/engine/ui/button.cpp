/*
 * Handles clicks on buttons and toggles and keeps the toggles of a group exclusive. Clicks and
 * setters go through Toggle::Set, which tells the group; the group then switches the others off
 * directly. Toggles join their group when enabled and leave it when disabled.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/graphic.h"

namespace eng::ui {

void Button::Press() {
  if (!IsInteractable()) return;
  onClick_.Invoke();
}

void Button::OnPointerClick(PointerEvent&) {
  Press();
}

void Toggle::Awake() {
  Selectable::Awake();
  ShowMark();
}
void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (auto* g = _group.get()) g->Add(this);
  ShowMark();
}
void Toggle::OnDisable() {
  if (auto* g = _group.get()) g->Remove(this);
  Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* g) {
  if (auto* old = _group.get()) old->Remove(this);
  _group = Ref<ToggleGroup>(g);
  if (g && ActiveAndEnabled()) {
    g->Add(this);
    if (_isOn) g->TurnedOn(this);
  }
}

void Toggle::SetIsOn(bool on) {
  Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
  Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
  ToggleGroup* g = _group.get();
  // The last toggle of a group that must keep one on stays on.
  if (!on && g && !g->allowSwitchOff() && _isOn && g->ActiveToggle() == this) return;
  if (_isOn == on) return;
  // The new state is stored before anyone is told, so a listener that sets the same value again
  // stops at the check above. The others in the group report false before this one reports true.
  _isOn = on;
  if (on && g) g->TurnedOn(this);
  ShowMark();
  if (notify) onValueChanged_.Invoke(on);
}

void Toggle::ShowMark() {
  if (auto* mark = _graphic.get()) mark->SetAlpha(_isOn ? 1.f : 0.f);
}

void Toggle::OnPointerClick(PointerEvent&) {
  if (!IsInteractable()) return;
  SetIsOn(!_isOn);
}

void ToggleGroup::Add(Toggle* t) {
  for (auto& r : toggles_)
    if (r.get() == t) return;
  toggles_.emplace_back(t);
}
void ToggleGroup::Remove(Toggle* t) {
  std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::TurnedOn(Toggle* on) {
  // Listeners run inside the loop and may add or remove toggles, so it walks a copy.
  auto copy = toggles_;
  for (auto& r : copy)
    if (Toggle* t = r.get(); t && t != on && t->isOn()) {
      // Written directly because Set could refuse: for a moment two toggles are on, and
      // ActiveToggle may return this one.
      t->_isOn = false;
      t->ShowMark();
      t->onValueChanged_.Invoke(false);
    }
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (auto& r : toggles_)
    if (Toggle* t = r.get(); t && t->isOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
  bool keep = _allowSwitchOff;
  // Without this, Set would keep the last toggle on.
  _allowSwitchOff = true;
  auto copy = toggles_;
  for (auto& r : copy)
    if (Toggle* t = r.get()) t->SetIsOn(false);
  _allowSwitchOff = keep;
}

}  // namespace eng::ui
