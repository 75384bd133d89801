// The behaviour of the gift-received dialog (7): its first line names the item and the count,
// and a frame with the item's picture stands above it. The caller leaves what was received on
// the dialogs' hand-over board under "GiftReceived" before it opens the dialog.
#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/framework_hooks.h"

class GiftReceived : public CustomDialogManager {
  ENG_COMPONENT(GiftReceived, CustomDialogManager)
  ENG_NO_FIELDS

 public:
  static constexpr const char* kBoardKey = "GiftReceived";
  // What the app puts in the dialog behaviours under 7.
  static DialogBehaviour Behaviour();

  void Start() override;
  void SetDialog();
  void SetGiftImageFrame(const std::string& atlas);
  void SetGiftImage(const std::string& atlas, const std::string& fileName);
  // Puts a note into the dialog's second line.
  void SetNotice(const std::string& notice);

  eng::OptRef<DialogManager> dialogManager;
  eng::JsonValue parametor;
  eng::OptRef<eng::ui::Text> text, text2;
  eng::OptRef<eng::Object> images;

 private:
  void AddPicture(const std::string& atlas, const std::string& fileName);
};
