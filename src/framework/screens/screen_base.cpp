/*
 * Gives a screen its showing, hiding, fading and sliding. Show and Hide set the sorting order and
 * the active flag together, and the four public slides turn a direction into a signed distance for
 * SlideIn or SlideOut. The slides only move the screen: the caller shows it before sliding it in,
 * and hides it after sliding it out through the callback.
 */
#include "framework/screens/screen_base.h"

#include "engine/anim/tween.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "framework/ui/resolution_manager.h"

namespace {
float ScreenWidth() {
  float w = ResolutionManager::DisplayAreaSize().x;
  // A display area without a width yet falls back to the base width, so that a slide never has a
  // distance of zero.
  return w > 0 ? w : ResolutionManager::kBaseWidth;
}
}  // namespace

void ScreenBase::Initialize() {
  _isInitialize = true;
}

void ScreenBase::Show() {
  ChangeSortingOrder(5);
  transform().SetLocalPosition({0, 0, 0});
  object().SetActive(true);
}

void ScreenBase::Hide() {
  ChangeSortingOrder(0);
  object().SetActive(false);
}

void ScreenBase::ChangeSortingOrder(int order) {
  if (auto* canvas = GetComponent<eng::ui::Canvas>()) {
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
  }
}

bool ScreenBase::isActive() const {
  return object().activeSelf();
}

void ScreenBase::FadeOut(float duration) {
  auto* group = GetComponent<eng::ui::CanvasGroup>();
  // Without a canvas group there is nothing to fade, so the screen goes at once.
  if (!group) {
    Hide();
    return;
  }
  eng::Tween(this, group->FadeTo(0, eng::Seconds(duration)))
      .Ease(eng::Ease::Linear)
      .OnComplete([this] { Hide(); });
}

void ScreenBase::SlideIn(float fromX, float duration, Action callback) {
  // Only x jumps to the start and runs to 0; y and z stay as they are. A Show after this would put
  // the screen back at the origin.
  auto p = transform().localPosition();
  transform().SetLocalPosition({fromX, p.y, p.z});
  eng::Tween(this, transform().MoveLocalX(0, eng::Seconds(duration)))
      .Ease(eng::Ease::OutQuart)
      .OnComplete([cb = std::move(callback)] {
        if (cb) cb();
      });
}

// The target is relative and fixed at the call: from x = 0 with a width of 1000, SlideOutRight
// ends at 1000 and SlideOutLeft, which uses half the width, at -500.
void ScreenBase::SlideOut(float byX, float duration, Action callback) {
  eng::Tween(this,
             transform().MoveLocalX(transform().localPosition().x + byX, eng::Seconds(duration)))
      .Ease(eng::Ease::Linear)
      .OnComplete([cb = std::move(callback)] {
        if (cb) cb();
      });
}

void ScreenBase::SlideFromRight(float duration, Action callback) {
  SlideIn(ScreenWidth(), duration, std::move(callback));
}
void ScreenBase::SlideFromLeft(float duration, Action callback) {
  SlideIn(-ScreenWidth(), duration, std::move(callback));
}
void ScreenBase::SlideOutRight(float duration, Action callback) {
  SlideOut(ScreenWidth(), duration, std::move(callback));
}
void ScreenBase::SlideOutLeft(float duration, Action callback) {
  SlideOut(-ScreenWidth() / 2, duration, std::move(callback));
}
