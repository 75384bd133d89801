// The picture programs' screen: an offscreen window of a phone's size, a platform that draws into
// it from the built resources, and each frame written out as a PNG for looking at.
//   SDL_VIDEODRIVER=offscreen
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "desktop/window.h"
#include "desktop/window_images.h"
#include "engine/core/engine.h"

namespace vtest {

class OffscreenShots {
 public:
  // Opens the window, 563 wide; says why on stderr when it cannot.
  bool Open(int height = 1218) {
    std::string why;
    window_ = desk::Window::Open({.width = 563, .height = height, .visible = false}, &why);
    if (!window_) std::fprintf(stderr, "%s\n", why.c_str());
    return window_ != nullptr;
  }
  // Drawing, pictures and resources for an engine that shows in this window.
  void Place(eng::Platform& p) {
    p.graphics = &window_->graphics();
    p.images = &decoder_;
    p.folders.resources = VELMORA_RESOURCES_DIR;
  }
  // Draws the engine's frame and writes it to `path`; false when the file could not be written.
  bool Write(eng::Engine& engine, const std::string& path) {
    engine.Draw(true);
    eng::Image image;
    window_->graphics().ReadPixels(image.width, image.height, image.rgba);
    return decoder_.WritePng(image, path.c_str());
  }

 private:
  std::unique_ptr<desk::Window> window_;
  desk::SdlImageDecoder decoder_;
};

}  // namespace vtest
