// The profile that the album opens for an unlocked mini character: its title and text, the live
// mini character playing its actions one by one at a tap, the standing portrait that a button
// swaps in, and a share of the stage's picture with the game's invitation text.
#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "framework/ui/base_button.h"

class CustomDialogManager;
class MiniCharacter;

class CollectionProfile : public eng::Component {
  ENG_COMPONENT(CollectionProfile, eng::Component)

 public:
  static constexpr const char* kTemplate = "Prefabs/Collection/CollectionProfile";
  static constexpr const char* kMiniCharacterTemplate = "Prefabs/Collection/ProfileMiniCharacter";
  // Dialog 79 with a profile of the element in its base.
  static CollectionProfile* CreateDialog(const eng::JsonValue& info);
  // The stage name of the mini character ("Lv2" -> "Lv02"); other names stay as they are.
  static std::string MiniCharaTypeName(const std::string& miniChara);
  // The text that the share button posts.
  static std::string ShareText();

  void Init(const eng::JsonValue& info);
  void Apply();
  MiniCharacter* Character() const { return _miniCharacter.get(); }

 private:
  void OnAction();
  void OnShare();

  eng::Ref<eng::ui::Text> _txtTitle, _txtDescription;
  eng::Ref<eng::Object> _transMiniCharacter, _transCharacter;
  eng::Ref<BaseButton> _btnChange, _btnShare, _btnMiniCharaAction;
  ENG_FIELDS(_txtTitle, _txtDescription, _transMiniCharacter, _transCharacter, _btnChange,
             _btnShare, _btnMiniCharaAction)

  eng::OptRef<MiniCharacter> _miniCharacter;
  eng::JsonValue _info;
  bool _currentMiniCharaView = true;
  int motionId = 0;
  int motionCountMax = 0;
};
