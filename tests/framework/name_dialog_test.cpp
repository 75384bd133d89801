// The player-name dialog as a new player meets it: only kana of up to ten characters is taken;
// anything else flashes the hint in red and keeps the dialog, and an empty field cannot be sent.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "framework/app_services/common_manager.h"
#include "framework/app_services/name_input_field.h"
#include "framework/common/constant.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "screens_shell_game.h"
#include "storage/save/save_key.h"
#include "storage/save/save_manager.h"

namespace {

std::string StoredName() {
  // The fallback is empty, so an empty result means that no name has been stored.
  return SaveManager::Instance().GetString(SaveKey::SaveFileName::player,
                                           SaveKey::GetSaveKey(SaveKey::Player::Name), "");
}

// Looks the dialog up anew on each call, as it disappears once a name is accepted. Gives null when
// there is no dialog canvas or nothing on it.
CustomDialogManager* OpenDialog() {
  eng::Object* canvas = eng::SceneManager::FindWithTag("DialogCanvas");
  return canvas && canvas->childCount() ? canvas->child(0)->GetComponent<CustomDialogManager>()
                                        : nullptr;
}

// The colour of the dialog's hint, its first body text.
eng::Color HintColour() {
  CustomDialogManager* dialog = OpenDialog();
  if (!dialog || !dialog->Texts()->childCount()) return {};
  return dialog->Texts()->child(0)->GetComponent<eng::ui::Text>()->color();
}

}  // namespace

TEST(NameDialogTest, AKanaNameIsTakenAndAnyOtherFlashesTheHint) {
  ShellGame shell;
  auto& game = shell.game;
  int closed = 0;
  CommonManager::ShowNameChangeDialog([&] { ++closed; }, false);
  game.Step(0.3);
  EXPECT_FALSE(game.Find("DialogManager._btnClose")) << "a new game has no way around the name";
  ASSERT_TRUE(OpenDialog());
  auto* input = OpenDialog()->ImgDialogBase()->GetComponentInChildren<NameInputField>();
  ASSERT_TRUE(input);
  EXPECT_EQ(input->Text(), Constant::DefaultPlayerName);
  // Kept from before the first refusal, to compare with once each flash is over.
  const eng::Color hint = HintColour();

  // The field starts with the default name, so it has to be emptied first. The OK button then
  // stays on screen but takes no tap.
  game.Tap("NameInputField(Clone)").Type("").Step(0.1);
  auto ok = game.Find("CenterInDialog");
  ASSERT_TRUE(ok);
  EXPECT_FALSE(ok->tap) << "OK waits for a character";

  // One name for each way to fail: Latin letters, a digit after kana, a full-width space between
  // kana, and eleven kana, one more than allowed.
  for (const char* name : {"Haru", "ハル2", "はる　か", "アイウエオカキクケコサ"}) {
    SCOPED_TRACE(name);
    game.Tap("NameInputField(Clone)").Type(name).Step(0.1);
    // The step after the tap is kept to 0.02 seconds so that the colour is read while the hint is
    // still red; the half second further down lets the flash run out.
    game.Tap("CenterInDialog").Step(0.02);
    const eng::Color flash = HintColour();
    EXPECT_FLOAT_EQ(flash.r, 1);
    EXPECT_FLOAT_EQ(flash.g, 0);
    game.Step(0.5);
    EXPECT_FLOAT_EQ(HintColour().g, hint.g) << "the hint ends in its own colour";
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(game.Find("CenterInDialog"));
  }
  // After all the refusals nothing is stored, not even the default name that the field showed at
  // the start.
  EXPECT_EQ(StoredName(), "");

  // Six characters that mix hiragana and katakana, so both scripts are accepted within one name.
  // The callback must then have run exactly once.
  game.Tap("NameInputField(Clone)").Type("ひなたハルネ").Step(0.1);
  game.Tap("CenterInDialog").Step(0.5);
  EXPECT_EQ(StoredName(), "ひなたハルネ");
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(game.Find("CenterInDialog"));
}
