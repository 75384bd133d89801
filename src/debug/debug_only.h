// The one build check of the debug tools: a debug component calls DebugOnly when it wakes, and in
// any other build its whole object goes away before anyone can tap it.
#pragma once

#include "engine/scene/component.h"

// True in a debug build; otherwise destroys the component's object and returns false.
bool DebugOnly(eng::Component& component);
