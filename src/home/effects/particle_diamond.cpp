/*
 * Creates the diamond particle and the count label under the home screen's object and plays them.
 * ParticleDiamond::Create blocks taps and starts Play, which waits, animates and fades, then
 * destroys the object and calls back. DiaCountUp lifts its label, calls back on arrival and fades
 * out afterwards.
 */
#include "home/effects/particle_diamond.h"

#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "framework/screens/screen_fade.h"
#include "framework/screens/screen_manager.h"
#include "home/screen/home.h"

using namespace std::chrono_literals;

namespace {

eng::Object* HomeObject() {
  return ScreenManager::Instance().GetObject(ScreenState::Home);
}

}  // namespace

ParticleDiamond* ParticleDiamond::Create(std::function<void()> callback, Type type) {
  // Blocked before the particle is made, so no tap gets in between. Nothing here lifts the block;
  // that is left to the callback.
  ScreenFade::TapDisabled();
  eng::Object* home = HomeObject();
  auto* p = eng::Templates::Instantiate<ParticleDiamond>(
      type == Type::GetExp ? kGetExpTemplate : kDiaUpTemplate, home);
  if (!p) {
    // Without the particle the caller must still hear its end, or taps would stay blocked.
    if (callback) callback();
    return nullptr;
  }
  p->Play(std::move(callback), type);
  return p;
}

void ParticleDiamond::Play(std::function<void()> callback, Type type) {
  eng::Transform& t = _transform->transform();
  // The callback moves into this closure, which the delayed calls copy, so it outlives Play.
  auto end = [this, callback = std::move(callback)] {
    eng::Destroy(&object());
    if (callback) callback();
  };
  if (type == Type::GetExp) {
    // Stays 0 if the home screen cannot be found. With the header at 900 the flight ends at 815.
    float headerY = 0;
    if (eng::Object* home = HomeObject())
      if (auto* h = home->GetComponent<Home>()) headerY = h->HeaderPosition().y;
    eng::DelayedCall(this, 0.5s, [this, &t, headerY, end] {
      // After the 0.5 s delay come 0.5 s of flight, 0.2 s of rest and 0.25 s of fade, so the end
      // runs at about 1.45 s.
      eng::Sequence(this)
          .Append(t.AnchorPos({350, headerY - 85}, 0.5s).Ease(eng::Ease::OutCubic))
          .Wait(0.2s)
          .Append(_canvasGroup->FadeTo(0, 0.25s))
          .OnComplete(end)
          .RealTime();
    }).RealTime();
    return;
  }
  // This kind is only placed and faded here; its end runs at about 1.25 s.
  t.SetAnchoredPosition({50, 825});
  eng::DelayedCall(this, 0.7s, [this, end] {
    eng::Sequence(this)
        .Wait(0.05s)
        .Append(_canvasGroup->FadeTo(0, 0.5s))
        .OnComplete(end)
        .RealTime();
  }).RealTime();
}

DiaCountUp* DiaCountUp::Create(std::function<void()> callback) {
  // Without the template the result is null and the callback is not run, unlike for the particle.
  if (!eng::Templates::Prototype(kTemplate)) return nullptr;
  auto* d = eng::Templates::Instantiate<DiaCountUp>(kTemplate, HomeObject());
  if (d) d->Play(std::move(callback));
  return d;
}

void DiaCountUp::Play(std::function<void()> callback) {
  eng::Transform& t = _transform->transform();
  t.SetAnchoredPosition({t.anchoredPosition().x, 805});
  eng::Tween(this, t.AnchorPosY(835, 0.5s).Ease(eng::Ease::OutQuint))
      .OnComplete([this, callback = std::move(callback)] {
        // The fade is a sequence of its own, so the callback does not wait for it.
        eng::Sequence(this).Wait(0.1s).Append(_canvasGroup->FadeTo(0, 0.3s)).OnComplete([this] {
          eng::Destroy(&object());
        });
        if (callback) callback();
      });
}
