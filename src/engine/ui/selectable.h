// The base of every control a player presses: whether it is interactable (itself and the canvas
// groups above), its look in each state (a colour tint or swapped sprites on its target graphic),
// and the pointer's press, release, entry and exit.
#pragma once

#include <memory>

#include "engine/assets/sprite.h"
#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/ui_fields.h"

namespace eng::ui {

class Graphic;

enum class Transition { None, ColorTint, SpriteSwap };
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  ENG_COMPONENT(Selectable, Component)
 public:
  bool interactable() const { return _interactable; }
  void SetInteractable(bool on);
  // Interactable itself, enabled, active, and every canvas group above allows it.
  bool IsInteractable() const;
  SelectionState state() const;
  bool pressed() const { return pressed_; }

  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* g);
  Color normalColor() const { return _normalColor; }
  Color highlightedColor() const { return _highlightedColor; }
  Color pressedColor() const { return _pressedColor; }
  Color disabledColor() const { return _disabledColor; }
  void SetColors(Color normal, Color highlighted, Color pressed, Color disabled);
  // The sprites a sprite swap shows; a null one shows the image's own sprite.
  void SetStateSprites(SpritePtr highlighted, SpritePtr pressed, SpritePtr disabled);
  Transition transition() const { return _transition; }
  void SetTransition(Transition t);

  // A press and a release of this control, whether or not it ends as a click.
  UiEvent<>& onPress() { return onPress_; }
  UiEvent<>& onRelease() { return onRelease_; }

  void OnPointerDown(PointerEvent& e) override;
  void OnPointerUp(PointerEvent& e) override;
  void OnPointerEnter(PointerEvent& e) override;
  void OnPointerExit(PointerEvent& e) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  // Shows the current state at once (no fade).
  void ApplyStateNow();

  bool _interactable = true;
  Transition _transition = Transition::ColorTint;
  OptRef<Graphic> _targetGraphic;
  Color _normalColor{1, 1, 1, 1};
  Color _highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color _pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float _fadeDuration = 0.1f;
  SpritePtr _highlightedSprite, _pressedSprite, _disabledSprite;
  ENG_UI_FIELDS(_interactable, _transition, _targetGraphic, _normalColor, _highlightedColor,
                _pressedColor, _disabledColor, _fadeDuration, _highlightedSprite, _pressedSprite,
                _disabledSprite)

 private:
  void ApplyState(bool instant);
  bool pressed_ = false, hovered_ = false;
  SelectionState shown_ = SelectionState::Normal;
  bool shownValid_ = false;
  // What the UI and the scenes looked like when the state was last worked out.
  unsigned long seenUi_ = 0;
  uint64_t seenScenes_ = 0;
  Color tintFrom_{1, 1, 1, 1}, tintTo_{1, 1, 1, 1};
  float tintT_ = 1;
  UiEvent<> onPress_, onRelease_;
};

}  // namespace eng::ui

ENG_ENUM(eng::ui::Transition, None, ColorTint, SpriteSwap)
ENG_ENUM(eng::ui::SelectionState, Normal, Highlighted, Pressed, Disabled)
