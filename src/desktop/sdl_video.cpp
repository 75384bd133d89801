#include "desktop/sdl_video.h"

#include <SDL.h>

#include <cstdlib>

namespace desk {

bool StartVideo(bool offscreen, std::string* error) {
  // A variable set by the caller wins, so SDL_VIDEODRIVER=dummy still works for odd setups.
  if (offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  *error = std::string("no display: ") + SDL_GetError();
  return false;
}

void StopVideo() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace desk
