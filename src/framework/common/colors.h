// The UI colours, each parsed once from its hex code.
#pragma once

#include "engine/core/math.h"

// Holds the shared UI colours as static constants, named by where they are used. They are defined
// in the source file, so a new colour needs a line in both places, and changing a value does not
// touch this header.
struct Colors {
  static const eng::Color Disable;
  static const eng::Color DialogHeader;
  static const eng::Color DialogBody;
  static const eng::Color DialogButton;
  static const eng::Color DialogAtention;
  static const eng::Color YorinRoomElapsedTime;
  static const eng::Color YorinRoomElapsedTimeDisable;
  static const eng::Color OptionDialogBlack;
  static const eng::Color HeartNone;
  static const eng::Color HeartNelko;
  static const eng::Color HeartYorin;
  static const eng::Color ExpGaugePink;
  static const eng::Color ExpGaugeYellow;
  static const eng::Color MobileNotification;
  static const eng::Color MypageMenu;
  static const eng::Color OptionDialogGray;
};
