// The dialog definition files, in the order in which they are merged; a member's name is the
// resource name under "infos/".
#pragma once

#include "engine/core/enum.h"

enum class DialogsJson {
  Dialogs = 1,
  Dialogs_Quorvel = 2,
  Dialogs_Lumtaq = 3,
  Dialogs_Sorvane = 4,
  Dialogs_Dremholt = 5,
  Dialogs_Pexwin = 6,
};

ENG_ENUM(DialogsJson, Dialogs, Dialogs_Quorvel, Dialogs_Lumtaq, Dialogs_Sorvane, Dialogs_Dremholt,
         Dialogs_Pexwin)
