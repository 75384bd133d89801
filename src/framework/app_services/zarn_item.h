// The items of the backend client's local ledger. The framework counts them for the screens, so
// the enum lives here and the backend client uses it as it stands.
#pragma once

#include "engine/core/enum.h"

namespace Zarn {
enum class Item { None = -1, Dia = 0, ExpCola = 1, FeverMegaphone = 2, DataReset = 3 };
}

ENG_ENUM(Zarn::Item, None, Dia, ExpCola, FeverMegaphone, DataReset)
