/*
 * Parses the palette from hex text while static objects are initialised, before the game's
 * ordinary code uses it. C++ leaves the order between source files open, so a static initialiser
 * elsewhere must not read these colours. Upper-case and lower-case digits are both in use, so the
 * parser has to take either.
 */
#include "framework/common/colors.h"

#include "framework/routines/string_extension.h"

const eng::Color Colors::Disable = StringExtension::ToColor("#4B4B4B");
const eng::Color Colors::DialogHeader = StringExtension::ToColor("#ffffff");
const eng::Color Colors::DialogBody = StringExtension::ToColor("#4c4c4c");
const eng::Color Colors::DialogButton = StringExtension::ToColor("#4c4c4c");
const eng::Color Colors::DialogAtention = StringExtension::ToColor("#fe3d81");
const eng::Color Colors::YorinRoomElapsedTime = StringExtension::ToColor("#ffde00");
const eng::Color Colors::YorinRoomElapsedTimeDisable = StringExtension::ToColor("#766D31");
// The same value as DialogBody and DialogButton, but a separate constant: changing those leaves
// the options dialog as it is.
const eng::Color Colors::OptionDialogBlack = StringExtension::ToColor("#4C4C4C");
const eng::Color Colors::HeartNone = StringExtension::ToColor("#c1d1d2");
const eng::Color Colors::HeartNelko = StringExtension::ToColor("#9de414");
const eng::Color Colors::HeartYorin = StringExtension::ToColor("#7267ff");
const eng::Color Colors::ExpGaugePink = StringExtension::ToColor("#ff63a1");
const eng::Color Colors::ExpGaugeYellow = StringExtension::ToColor("#ffdd01");
const eng::Color Colors::MobileNotification = StringExtension::ToColor("#26c73c");
const eng::Color Colors::MypageMenu = StringExtension::ToColor("#434656");
const eng::Color Colors::OptionDialogGray = StringExtension::ToColor("#919191");
