// The game's SDL window: portrait, with a GLES 3 context that has a stencil buffer, keeping
// its aspect when the player resizes it. With SDL_VIDEODRIVER=offscreen it draws headless.
// Without a display or GLES, Open fails with one line that says why.
#pragma once

#include <memory>
#include <string>

#include "desktop/gl_device.h"

struct SDL_Window;

namespace desk {

struct WindowOptions {
  std::string title = "Velmora";
  int width = 563, height = 1218;  // pixels of the drawable
  bool visible = true;
};

class Window {
 public:
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  GlDevice& graphics() { return *device_; }
  SDL_Window* sdl() const { return window_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The pixels per window point (above 1 on high-density screens).
  float pixelScale() const;

  // Called for a resize by the player: the window is set back to the aspect it was opened
  // with, taking the new height as the measure. Returns true when the size changed.
  bool KeepAspect(int newWidth, int newHeight);
  void Present();
  // Makes this window's context the one GL calls go to (after another window was opened).
  void MakeCurrent();

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<GlDevice> device_;
  int width_ = 0, height_ = 0;
  double aspect_ = 1;  // width / height
};

// A portrait size that fits the desktop's usable height, for a window without --screen.
void FitPortrait(int& width, int& height);

}  // namespace desk
