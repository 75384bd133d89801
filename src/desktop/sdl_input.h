// SDL's events as the engine's input: mouse and touch become pointer events in screen pixels,
// typing and the input method's composition become text events, editing keys become keys.
#pragma once

#include <optional>

#include "engine/platform/input.h"

union SDL_Event;

namespace desk {

struct InputState {
  float pixelScale = 1;                   // drawable pixels per window point
  int screenWidth = 0, screenHeight = 0;  // pixels, for touch positions (0..1 on SDL's side)
  bool mouseDown = false;
  float mouseX = 0, mouseY = 0;
};

std::optional<eng::InputEvent> TranslateEvent(const SDL_Event& e, InputState& state);

}  // namespace desk
