/*
 * Wraps an engine button with a guard against double taps, a click sound and sprite changes. A tap
 * that passes the guard plays its sound first and then runs the action.
 */
#include "framework/ui/base_button.h"

#include <memory>

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "framework/common/framework_hooks.h"
#include "framework/routines/utility.h"

void BaseButton::Awake() {
  if (!_button) _button = eng::OptRef<eng::ui::Button>(GetComponent<eng::ui::Button>());
}

void BaseButton::OnClick(Action action, double tapSpanMilliSec) {
  // A subscriber may come before Awake has run, so the button is looked up here if needed.
  if (!_button) Awake();
  eng::ui::Button* b = _button.get();
  if (!b) return;
  // Each subscription keeps its own span, measured on the real clock so that a paused game (time
  // scale 0) still drops a double tap.
  auto lastPass = std::make_shared<double>(-1e9);
  // The starting value of -1e9 lies so far back that the first tap passes.
  double span = tapSpanMilliSec / 1000.0;
  b->OnClick(this, [this, action = std::move(action), lastPass, span] {
    double now = eng::Time::unscaledTime();
    // A dropped tap does not move `lastPass`: with a span of 500 ms, taps at 10.0, 10.3 and 10.6 s
    // run the first and the third. A span of 0 lets every tap through.
    if (span > 0 && now - *lastPass < span) return;
    *lastPass = now;
    PlaySound();
    if (action) action();
  });
}

void BaseButton::SetImage(const std::string& imgName, const std::string& spriteAtlasName) {
  SetImage(imgName, SpriteLookup::GetSpriteAtlas("SpriteAtlas/" + spriteAtlasName));
}

void BaseButton::SetImage(const std::string& imgName, const eng::AtlasPtr& spriteAtlas) {
  eng::ui::Button* b = _button.get();
  if (!b) return;
  // The picture the button tints comes first; an Image on the button's own object is the fallback.
  auto* image = dynamic_cast<eng::ui::Image*>(b->targetGraphic());
  if (!image) image = b->GetComponent<eng::ui::Image>();
  if (!image) return;
  image->SetSprite(spriteAtlas ? spriteAtlas->GetSprite(imgName) : nullptr);
}

void BaseButton::PlaySound() const {
  const char* sound = ClickSoundOf(_type);
  // An empty name means a silent button type.
  if (!*sound) return;
  auto& play = FrameworkHooks::Get().playSEOneShot;
  if (play) play(sound);
}
