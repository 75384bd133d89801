// The player-name input that the name dialog places into its body: it starts with the current
// name, accepts 1 to 10 kana, and stores the name through the player record.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/input_field.h"

class NameInputField : public eng::Component {
  ENG_COMPONENT(NameInputField, eng::Component)

 public:
  static constexpr const char* kTemplate = "Prefabs/Dialog/NameInputField";
  static constexpr int kMaxLength = 10;

  eng::ui::InputField* InputField() const { return _inputField.get(); }
  const std::string& Text() const { return _inputField->text(); }
  // Constant::NameValidateSuccess, or the hint to show.
  std::string IsValidate() const;
  void SaveName();
  void Awake() override;

  // The name rule alone: 1 to 10 characters, every one kana.
  static bool IsValidName(const std::string& name);

 private:
  eng::Ref<eng::ui::InputField> _inputField;
  ENG_FIELDS(_inputField)
};
