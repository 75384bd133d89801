/*
 * Passes the engine's wish for text on to SDL; active_ remembers what was started, so a repeated
 * start only moves the caret rectangle.
 */
#include "desktop/text_input.h"

#include <SDL.h>

namespace desk {

SdlTextInput::SdlTextInput(float scale) : scale_(scale) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

void SdlTextInput::StartTextInput(float x, float y, float width, float height) {
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  // At scale 2, x = 300 pixels becomes 150 in window coordinates.
  SDL_Rect r{static_cast<int>(x / scale_), static_cast<int>(y / scale_),
             static_cast<int>(width / scale_), static_cast<int>(height / scale_)};
  SDL_SetTextInputRect(&r);
  if (!active_) SDL_StartTextInput();
  active_ = true;
}

void SdlTextInput::StopTextInput() {
  if (active_) SDL_StopTextInput();
  active_ = false;
}

}  // namespace desk
