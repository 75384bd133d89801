// The persistent UI pieces of a scene; a member's name is also the piece's template name under
// "Prefabs/UI/" and its object's name.
#pragma once

#include "engine/core/enum.h"

namespace UI {
enum class State { None = -1, Header = 0, Footer = 1, Help = 2 };
}

ENG_ENUM(UI::State, None, Header, Footer, Help)
