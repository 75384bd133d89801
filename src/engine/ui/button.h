// Buttons and toggles. A button runs its click listeners when a press is released over it while
// it is interactable; a toggle flips (or, in a group, switches to itself) on a click.
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_fields.h"

namespace eng::ui {

class Button : public Selectable, public IPointerClickHandler {
  ENG_COMPONENT(Button, Selectable)
 public:
  // Listens for clicks for as long as `owner` lives.
  ListenerHandle OnClick(Trackable* owner, std::function<void()> fn) {
    return onClick_.AddListener(owner, std::move(fn));
  }
  UiEvent<>& onClick() { return onClick_; }
  // What a click does, also for code that presses the button itself.
  void Press();
  void OnPointerClick(PointerEvent& e) override;
  ENG_NO_FIELDS

 private:
  UiEvent<> onClick_;
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  ENG_COMPONENT(Toggle, Selectable)
 public:
  bool isOn() const { return _isOn; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  ToggleGroup* group() const { return _group.get(); }
  void SetGroup(ToggleGroup* g);
  UiEvent<bool>& onValueChanged() { return onValueChanged_; }
  void OnPointerClick(PointerEvent& e) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowMark();
  bool _isOn = false;
  OptRef<Graphic> _graphic;  // the mark shown while on
  OptRef<ToggleGroup> _group;
  ENG_UI_FIELDS(_isOn, _graphic, _group)
  UiEvent<bool> onValueChanged_;
};

// At most one toggle of a group is on; with allowSwitchOff false, exactly one once any is.
class ToggleGroup : public Component {
  ENG_COMPONENT(ToggleGroup, Component)
 public:
  bool allowSwitchOff() const { return _allowSwitchOff; }
  void SetAllowSwitchOff(bool on) { _allowSwitchOff = on; }
  Toggle* ActiveToggle() const;
  void SetAllTogglesOff();

 private:
  friend class Toggle;
  void Add(Toggle* t);
  void Remove(Toggle* t);
  void TurnedOn(Toggle* t);
  bool _allowSwitchOff = false;
  ENG_UI_FIELDS(_allowSwitchOff)
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace eng::ui
