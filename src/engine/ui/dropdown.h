// A dropdown: shows the chosen option in its caption; a tap opens a list of every option, built
// from the template's list panel and its item, above everything else, and a tap on an item chooses
// it. A tap beside the list closes it.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fields.h"

namespace eng::ui {

class Dropdown : public Selectable, public IPointerClickHandler {
  ENG_COMPONENT(Dropdown, Selectable)
 public:
  int value() const { return _value; }
  void SetValue(int v);
  void SetValueWithoutNotify(int v);
  const std::vector<std::string>& options() const { return _options; }
  void SetOptions(std::vector<std::string> options);
  void AddOptions(const std::vector<std::string>& options);
  void ClearOptions();
  // The caption that shows the chosen option, and the list template (hidden here).
  void SetCaptionAndTemplate(Text* caption, Object* listTemplate);
  bool isShown() const { return static_cast<bool>(list_); }
  void Show();
  void Hide();
  UiEvent<int>& onValueChanged() { return onValueChanged_; }

  void OnPointerClick(PointerEvent& e) override;
  void Awake() override;
  void OnDisable() override;

 private:
  void Set(int v, bool notify);
  void RefreshShownValue();

  std::vector<std::string> _options;
  int _value = 0;
  OptRef<Text> _captionText;
  Ref<Object> _template;  // the list panel, inactive; holds one item with a Toggle and a Text
  ENG_UI_FIELDS(_options, _value, _captionText, _template)
  UiEvent<int> onValueChanged_;
  Ref<Object> list_, blocker_;
};

}  // namespace eng::ui
