/*
 * Grows the button from nothing to just past full size, settles it, then starts an endless pulse;
 * disabling kills both handles, since either animation may be running.
 */
#include "home/screen/high_low_button.h"

#include <chrono>

#include "engine/scene/object.h"

using namespace std::chrono_literals;

void HighLowButton::OnEnable() {
  auto& t = transform();
  t.SetLocalScale({0, 0, 1});
  _seq =
      eng::Sequence(this).Append(t.ScaleTo(1.05f, 0.5s)).Append(t.ScaleTo(1.0f, 0.6s)).Then([this] {
        _pulse = eng::Tween(this, transform().ScaleTo(1.08f, 0.6s)).Loops(-1, eng::LoopType::Yoyo);
      });
}

void HighLowButton::OnDisable() {
  _seq.Kill();
  _pulse.Kill();
  object().SetActive(false);
}
