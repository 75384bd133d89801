/*
 * Works out a control's state from its own flags, the pointer and the canvas groups, and shows it
 * on a target graphic as a tint or a swapped sprite. Setters and pointer handlers change a flag
 * and then apply the state, either at once or by starting a fade. Update carries the fade on and
 * catches changes made elsewhere, such as in a group. shown_ is the state last applied, and tintT_
 * is the fade's progress, 1 when none is running.
 */
#include "engine/ui/selectable.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_world.h"

namespace eng::ui {

void Selectable::SetInteractable(bool on) {
  if (_interactable == on) return;
  _interactable = on;
  // The press is dropped without onRelease: a later OnPointerUp finds pressed_ false and returns.
  if (!on) pressed_ = false;
  ApplyState(false);
}

bool Selectable::IsInteractable() const {
  return _interactable && ActiveAndEnabled() && GroupStateOf(object()).interactable;
}

SelectionState Selectable::state() const {
  // The order of the tests is the priority: a control both pressed and hovered shows Pressed, and
  // a blocked one Disabled.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pressed_) return SelectionState::Pressed;
  if (hovered_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

Graphic* Selectable::targetGraphic() const {
  return _targetGraphic.get();
}
void Selectable::SetTargetGraphic(Graphic* g) {
  _targetGraphic = Ref<Graphic>(g);
  ApplyStateNow();
}

void Selectable::SetColors(Color normal, Color highlighted, Color pressed, Color disabled) {
  _normalColor = normal;
  _highlightedColor = highlighted;
  _pressedColor = pressed;
  _disabledColor = disabled;
  ApplyStateNow();
}

void Selectable::SetStateSprites(SpritePtr highlighted, SpritePtr pressed, SpritePtr disabled) {
  _highlightedSprite = std::move(highlighted);
  _pressedSprite = std::move(pressed);
  _disabledSprite = std::move(disabled);
  ApplyStateNow();
}

void Selectable::SetTransition(Transition t) {
  _transition = t;
  ApplyStateNow();
}

void Selectable::Awake() {
  // Without a graphic named in the template, the image on the same object is the target.
  if (!_targetGraphic) _targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
  ApplyStateNow();
}
void Selectable::OnDisable() {
  pressed_ = hovered_ = false;
  ApplyStateNow();
}

void Selectable::OnPointerDown(PointerEvent&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyState(false);
  onPress_.Invoke();
}

void Selectable::OnPointerUp(PointerEvent&) {
  // Tests the press and not IsInteractable, so a control blocked by a group in the middle of a
  // press still raises onRelease.
  if (!pressed_) return;
  pressed_ = false;
  ApplyState(false);
  onRelease_.Invoke();
}

void Selectable::OnPointerEnter(PointerEvent&) {
  // Kept even while the control is blocked, so it shows Highlighted as soon as it is allowed again
  // under the pointer.
  hovered_ = true;
  ApplyState(false);
}
void Selectable::OnPointerExit(PointerEvent&) {
  hovered_ = false;
  ApplyState(false);
}

void Selectable::ApplyStateNow() {
  ApplyState(true);
}

void Selectable::ApplyState(bool instant) {
  SelectionState s = state();
  // An instant call goes on even in the same state, since the colours, sprites or target may have
  // changed.
  if (shownValid_ && s == shown_ && !instant) return;
  shown_ = s;
  shownValid_ = true;
  Graphic* g = _targetGraphic.get();
  if (!g) return;
  if (_transition == Transition::ColorTint) {
    // Indexed by SelectionState, as are the sprites below, so the order must match the enum.
    const Color colors[4] = {_normalColor, _highlightedColor, _pressedColor, _disabledColor};
    // Starting from the tint now on show keeps a fade that is cut short from jumping.
    tintFrom_ = g->tint();
    tintTo_ = colors[static_cast<int>(s)];
    // A duration of 0 or less finishes here, so Update does not go on to divide by it.
    tintT_ = instant || _fadeDuration <= 0 ? 1 : 0;
    if (tintT_ >= 1) g->SetTint(tintTo_);
  } else if (_transition == Transition::SpriteSwap) {
    if (auto* image = dynamic_cast<Image*>(g)) {
      const SpritePtr sprites[4] = {nullptr, _highlightedSprite, _pressedSprite, _disabledSprite};
      image->SetOverrideSprite(sprites[static_cast<int>(s)]);
    }
  }
}

void Selectable::Update() {
  // Interactable can only change with the UI or the hierarchy; most frames change neither.
  unsigned long ui = UiWorld::Current().generation();
  uint64_t scenes = Engine::Current().scenes().version();
  if (ui != seenUi_ || scenes != seenScenes_) {
    seenUi_ = ui;
    seenScenes_ = scenes;
    if (state() != shown_) ApplyState(false);
  }
  if (tintT_ >= 1 || _transition != Transition::ColorTint) return;
  Graphic* g = _targetGraphic.get();
  if (!g) return;
  // With a duration of 0.1 and frames of 0.02 s, each frame adds 0.2 and the fade takes about
  // five.
  tintT_ = std::min(1.f, tintT_ + Time::unscaledDeltaTime() / _fadeDuration);
  g->SetTint({Lerp(tintFrom_.r, tintTo_.r, tintT_), Lerp(tintFrom_.g, tintTo_.g, tintT_),
              Lerp(tintFrom_.b, tintTo_.b, tintT_), Lerp(tintFrom_.a, tintTo_.a, tintT_)});
}

}  // namespace eng::ui
