/*
 * Plays one of two named clips at a rate derived from the caller's factor and returns the clip's
 * unscaled length; Awake gives the overlay's canvas its own sorting place.
 */
#include "story/characters/eyes.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

float Eyes::Close(float speed) {
  // The factor stretches the clip, so it must not be zero: 2 gives rate 0.5, and a 1 s clip runs
  // for 2 s while 1 is returned.
  return Play("Default", 1 / speed);
}

float Eyes::Open(float speed) {
  return Play("Open", 1 / speed);
}

float Eyes::Play(std::string_view stateName, float speed) {
  _animator->Restart(stateName, speed);
  const float length = _animator->ClipLength(stateName);
  char line[96];
  std::snprintf(line, sizeof line, "再生速度 : %g : 長さ : %g", speed, length);
  eng::LogInfo(line);
  return length;
}

bool Eyes::IsPlaying() const {
  // Without a clip player this reports false, whereas Play needs one.
  return _animator && _animator->isPlaying();
}

void Eyes::Awake() {
  // Over the story's stage and text window, under the dialogs.
  if (auto* canvas = GetComponent<eng::ui::Canvas>()) {
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayer(eng::SortingLayer::UI);
    canvas->SetSortingOrder(10);
  }
}
