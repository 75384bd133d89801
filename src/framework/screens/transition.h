// How ScreenManager::Change moves from one screen to the next. (The clock's daylight rules already
// own the plain name Transition.)
#pragma once

#include "engine/core/enum.h"

enum class ScreenTransition { None = -1, Fade = 0, SlideLeft = 1, SlideRight = 2 };

ENG_ENUM(ScreenTransition, None, Fade, SlideLeft, SlideRight)
