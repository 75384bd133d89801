// The kinds of button, each with its own click sound (or none).
#pragma once

#include "engine/core/enum.h"

enum class ButtonType { None = -1, Normal = 0, Close = 1, Cancel = 2, HomeScreen = 3, ItemGet = 4 };

ENG_ENUM(ButtonType, None, Normal, Close, Cancel, HomeScreen, ItemGet)

// The sound a click of this kind plays; empty for None and ItemGet.
const char* ClickSoundOf(ButtonType type);
