/*
 * Opens an SDL window with its GL context and device, and keeps the drawable size in step with
 * resizes. Open builds these in order, each needing the one before, and the destructor takes them
 * down in reverse. The width and height kept here are drawable pixels, while SDL's window sizes
 * are in points.
 */
#include "desktop/window.h"

#include <SDL.h>

#include <cmath>

namespace desk {

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return nullptr;
  };
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return fail(std::string("no display: ") + SDL_GetError());
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");

  // From here on a failed step returns without w, and its destructor frees whatever was already
  // made.
  std::unique_ptr<Window> w(new Window());
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (!options.visible) flags |= SDL_WINDOW_HIDDEN;
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
  if (!w->window_) return fail(std::string("cannot open a window: ") + SDL_GetError());
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) return fail(std::string("no OpenGL ES 3 context: ") + SDL_GetError());
  SDL_GL_MakeCurrent(w->window_, w->context_);
  SDL_GL_SetSwapInterval(1);
  std::string why;
  w->device_ = GlDevice::Create(&why);
  if (!w->device_) return fail(why);
  SDL_GL_GetDrawableSize(w->window_, &w->width_, &w->height_);
  // Falls back to the requested size when SDL reports none, so later divisions and viewports have
  // something to work with.
  if (w->width_ <= 0 || w->height_ <= 0) {
    w->width_ = options.width;
    w->height_ = options.height;
  }
  w->aspect_ = static_cast<double>(options.width) / options.height;
  return w;
}

Window::~Window() {
  device_.reset();  // its GL objects go while the context is still current
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

float Window::pixelScale() const {
  int points = 0, h = 0;
  SDL_GetWindowSize(window_, &points, &h);
  // A drawable 1126 wide in a window of 563 points gives 2.
  return points > 0 ? static_cast<float>(width_) / points : 1.f;
}

bool Window::KeepAspect(int newWidth, int newHeight) {
  if (newHeight <= 0) return false;
  // Opened at 563 by 1218, a new height of 1000 asks for a width of 462. A size that already
  // matches is not set again, so the resize caused here does not start another.
  int wantW = static_cast<int>(std::lround(newHeight * aspect_));
  if (wantW != newWidth) SDL_SetWindowSize(window_, wantW, newHeight);
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  if (w <= 0 || h <= 0) return false;
  bool changed = w != width_ || h != height_;
  width_ = w;
  height_ = h;
  return changed;
}

void Window::Present() {
  SDL_GL_SwapWindow(window_);
}

void Window::MakeCurrent() {
  SDL_GL_MakeCurrent(window_, context_);
}

// Only ever shrinks, and leaves both values alone when the usable bounds are unknown. With 1080
// usable, 563 by 1218 becomes 459 by 993.
void FitPortrait(int& width, int& height) {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
  int h = static_cast<int>(usable.h * 0.92);
  if (h >= height) return;
  width = static_cast<int>(std::lround(static_cast<double>(width) * h / height));
  height = h;
}

}  // namespace desk
