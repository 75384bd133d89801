/*
 * Turns encoded picture bytes into tightly packed four-byte pixels, and such pixels into PNG
 * files. Decode converts directly into the output buffer where it can and otherwise goes through
 * CopyConverted, which needs a second surface. Surfaces are freed before each method returns, so
 * only the eng::Image keeps pixels.
 */
#include "desktop/window_images.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace desk {

namespace {

// Rows of a surface into `out`, through a conversion that also reads palettes.
bool CopyConverted(SDL_Surface* loaded, eng::Image& out) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  if (!rgba) return false;
  out.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  // A surface's pitch may be wider than its pixels, so rows are copied one by one to leave out the
  // padding.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out.rgba.data() + static_cast<size_t>(y) * rgba->w * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace

bool SdlImageDecoder::Decode(std::span<const uint8_t> bytes, eng::Image& out) {
  out = {};
  if (bytes.empty()) return false;
  // Reads the caller's bytes in place, so they must stay valid until loading is done.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return false;
  // The 1 makes SDL_image close rw itself, also when loading fails.
  SDL_Surface* loaded = IMG_Load_RW(rw, 1);
  if (!loaded) return false;
  // Straight into the pixels we keep where the format allows, so that a large atlas is held
  // twice while it decodes rather than three times.
  bool ok = false;
  // SDL_ConvertPixels gets only a format number and no palette, so indexed pictures have to take
  // the other path.
  if (!SDL_ISPIXELFORMAT_INDEXED(loaded->format->format)) {
    out.rgba.resize(static_cast<size_t>(loaded->w) * loaded->h * 4);
    SDL_LockSurface(loaded);
    ok = SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels,
                           loaded->pitch, SDL_PIXELFORMAT_ABGR8888, out.rgba.data(),
                           loaded->w * 4) == 0;
    SDL_UnlockSurface(loaded);
  }
  // Serves both indexed pictures and a direct conversion that failed.
  if (!ok) ok = CopyConverted(loaded, out);
  if (ok) {
    out.width = loaded->w;
    out.height = loaded->h;
  } else {
    out = {};
  }
  SDL_FreeSurface(loaded);
  return ok;
}

bool SdlImageDecoder::WritePng(const eng::Image& image, const char* path) {
  // The surface below trusts the stated size, so a buffer shorter than width * height * 4 would be
  // read past its end.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4)
    return false;
  // The surface borrows the image's pixels; saving only reads them, and freeing the surface leaves
  // them in place.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()),
                                                      image.width, image.height, 32,
                                                      image.width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!s) return false;
  bool ok = IMG_SavePNG(s, path) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace desk
