/*
 * A switch without a default picks the click sound, so a value outside the enum ends at the same
 * return as None and ItemGet.
 */
#include "framework/ui/button_type.h"

const char* ClickSoundOf(ButtonType type) {
  switch (type) {
    case ButtonType::Normal:
      return "Sounds/se_ui_button";
    case ButtonType::Close:
    case ButtonType::Cancel:
      return "Sounds/se_ui_cansel";
    case ButtonType::HomeScreen:
      return "Sounds/se_ui_tap";
    case ButtonType::None:
    case ButtonType::ItemGet:
      break;
  }
  return "";
}
