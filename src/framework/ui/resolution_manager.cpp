/*
 * Awake feeds the platform's screen size to ChangeResolution, which resizes the display area and
 * stores the result in an engine-wide global, so that DisplayAreaSize can read it without an
 * instance.
 */
#include "framework/ui/resolution_manager.h"

#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/transform.h"

namespace {
struct DisplayArea {
  eng::Vec2 size{};
};
}  // namespace

eng::Vec2 ResolutionManager::DisplayAreaSize() {
  return eng::Engine::Current().Global<DisplayArea>().size;
}

void ResolutionManager::Awake() {
  const auto& p = eng::Engine::Current().platform();
  ChangeResolution(static_cast<float>(p.screenWidth), static_cast<float>(p.screenHeight));
}

void ResolutionManager::ChangeResolution(float width, float height) {
  const float aspect = height / width;
  if (aspect == _tempAspect) return;
  _tempAspect = aspect;
  eng::LogInfo(eng::Format("{0} / {1} = {2}", width, height, aspect));
  // Before the first layout the device area has no height yet; the canvas is as wide as the base.
  const float device = _deviceArea->transform().rect().height;
  // A 1080 x 2400 screen has aspect 2.22 and gets 2436; 1080 x 1920 has 1.78 and gets the device
  // height, or about 2002 before the first layout.
  const float h = aspect >= kTallAspect ? kTallHeight : device > 0 ? device : kBaseWidth * aspect;
  _baseSizeDelta = {kBaseWidth, h};
  eng::Engine::Current().Global<DisplayArea>().size = _baseSizeDelta;
  _displayArea->transform().SetSizeDelta(_baseSizeDelta);
}
