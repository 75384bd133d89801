/*
 * Puts the current player name into the input field, judges what is typed and stores the result.
 * CurrentName and SaveName each prefer a hook from FrameworkUpcalls and otherwise use the same key
 * of the player save file, so a name written by one is found by the other. SaveName stores the
 * text as it stands: ask IsValidate first.
 */
#include "framework/app_services/name_input_field.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "framework/common/common.h"
#include "framework/common/constant.h"
#include "framework/framework_hooks.h"
#include "storage/save/save_key.h"
#include "storage/save/save_manager.h"

namespace {

// UTF-8 continuation bytes look like 10xxxxxx, so counting the other bytes counts characters:
// "ハルネ" is 9 bytes and gives 3.
int CodePoints(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string CurrentName() {
  if (auto& name = FrameworkUpcalls::Get().playerName) return name();
  return SaveManager::Instance().GetString(SaveKey::SaveFileName::player,
                                           SaveKey::GetSaveKey(SaveKey::Player::Name),
                                           Constant::DefaultPlayerName);
}

}  // namespace

bool NameInputField::IsValidName(const std::string& name) {
  // The kana check accepts empty text, so the lower bound of 1 is what refuses an empty name.
  const int length = CodePoints(name);
  return length >= 1 && length <= kMaxLength && Common::IsHiraganaOrKatakana(name);
}

void NameInputField::Awake() {
  const std::string name = CurrentName();
  _inputField->SetTextWithoutNotify(name);
  if (auto* placeholder = dynamic_cast<eng::ui::Text*>(_inputField->placeholder()))
    placeholder->SetText(name);
}

std::string NameInputField::IsValidate() const {
  return IsValidName(Text()) ? Constant::NameValidateSuccess : Constant::NameValidateError;
}

void NameInputField::SaveName() {
  const std::string name = Text();
  eng::LogInfo("名前変更" + name);
  if (auto& save = FrameworkUpcalls::Get().savePlayerName) {
    save(name);
  } else {
    SaveManager::Instance()
        .SetString(SaveKey::SaveFileName::player, SaveKey::GetSaveKey(SaveKey::Player::Name), name)
        .Save(SaveKey::SaveFileName::player);
  }
  // The name is stored by now; a missing "Text" child only skips the flash to white and back.
  eng::Object* textObject = _inputField->object().Find("Text");
  auto* text = textObject ? textObject->GetComponent<eng::ui::Text>() : nullptr;
  if (!text) return;
  const eng::Color was = text->color();
  eng::Sequence(this)
      .Append(text->ColorTo({1, 1, 1, 1}, eng::Seconds(0.3f)))
      .Append(text->ColorTo(was, eng::Seconds(0.3f)));
}
