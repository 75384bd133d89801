// Starting SDL's video side before a window opens: the IME hint, and for the driver the offscreen
// video driver, which gives a GLES context without a display.
#pragma once

#include <string>

namespace desk {

// False with the reason when there is no display (or no offscreen driver).
bool StartVideo(bool offscreen, std::string* error);
void StopVideo();
// Once a GL context exists: its drivers stay loaded until the process ends.
void KeepGraphicsDriversLoaded();

}  // namespace desk
