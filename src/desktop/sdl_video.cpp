#include "desktop/sdl_video.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <cstring>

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

void KeepGraphicsDriversLoaded() {
  // Mesa's drivers keep what they set up once for the life of the process; unloaded at the
  // window's end, that memory would read as leaked, from a library no report could name.
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const char* name = info->dlpi_name;
        if (name && *name &&
            (std::strstr(name, "mesa") || std::strstr(name, "_dri") ||
             std::strstr(name, "gallium") || std::strstr(name, "glapi") ||
             std::strstr(name, "LLVM")))
          dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

}  // namespace desk
