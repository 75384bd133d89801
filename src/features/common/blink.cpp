#include "features/common/blink.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"

void Blink::OnEnable() {
  const eng::Seconds hold(_duration);
  eng::Sequence(this)
      .Then([this] { SetAlphas(1, 0); })
      .Wait(hold)
      .Then([this] { SetAlphas(0.5f, 0.5f); })
      .Wait(hold)
      .Then([this] { SetAlphas(0, 1); })
      .Wait(hold)
      .Then([this] { SetAlphas(0.5f, 0.5f); })
      .Wait(hold)
      .Loops(-1)
      .Id(kTweenId);
}

void Blink::OnDisable() {
  // Every sparkle shares the id, so one going away stops the others that still show.
  if (!eng::Tweens::IsTweening(kTweenId)) return;
  eng::LogError("Blink Kill");
  eng::Tweens::Kill(kTweenId);
}

void Blink::SetAlphas(float a1, float a2) {
  _img1->SetAlpha(a1);
  _img2->SetAlpha(a2);
}
