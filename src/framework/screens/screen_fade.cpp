/*
 * Runs the fade as one sequence on the image and switches the image's raycast target to block or
 * pass taps. The static tap switches find the image by its tag, so callers need no ScreenFade, and
 * without a tagged object they only log.
 */
#include "framework/screens/screen_fade.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

void ScreenFade::PlayFade(Action middleAction, float fadeDuration, float waitTime,
                          Action endAction) {
  _imgBack->SetAlpha(0);
  _imgBack->SetRaycastTarget(true);
  auto seq = eng::Sequence(this);
  seq.Append(_imgBack->FadeTo(1, eng::Seconds(fadeDuration)));
  if (waitTime > 0) seq.Wait(eng::Seconds(waitTime));
  seq.Then([middle = std::move(middleAction)] {
    if (middle) middle();
  });
  seq.Append(_imgBack->FadeTo(0, eng::Seconds(fadeDuration)));
  // Taps are let through before `end` runs, so a block that `end` itself sets stays in force.
  seq.Then([this, end = std::move(endAction)] {
    _imgBack->SetRaycastTarget(false);
    if (end) end();
  });
}

eng::ui::Image* ScreenFade::SceneImage() {
  eng::Object* o = eng::SceneManager::FindWithTag(kTag);
  return o ? o->GetComponent<eng::ui::Image>() : nullptr;
}

void ScreenFade::TapDisabled() {
  eng::LogWarning("タップ無効");
  if (auto* image = SceneImage()) image->SetRaycastTarget(true);
}

void ScreenFade::TapEnabled() {
  eng::LogWarning("タップ有効");
  if (auto* image = SceneImage()) image->SetRaycastTarget(false);
}
