/*
 * Reads the window's pixels back into memory and encodes them as a PNG, stopping at the first step
 * that fails.
 */
#include "drive/screenshot.h"

#include "desktop/window.h"
#include "desktop/window_images.h"

namespace drive {

// `error` must not be null; it is written only on failure, so success leaves its old text.
bool WriteScreenshot(desk::Window& window, const std::string& path, std::string* error) {
  eng::Image image;
  // A read that succeeds but reports zero width also counts as failure.
  if (!window.graphics().ReadPixels(image.width, image.height, image.rgba) || image.width <= 0) {
    *error = "the frame could not be read back";
    return false;
  }
  if (!desk::SdlImageDecoder().WritePng(image, path.c_str())) {
    *error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace drive
