// The wrapper of every button of the game: a click runs the caller's action at most once per time
// span and plays the click sound of the button's kind. Dialogs, screens and the footer bind their
// buttons through it.
#pragma once

#include <functional>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "framework/ui/button_type.h"

class BaseButton : public eng::Component {
  ENG_COMPONENT(BaseButton, eng::Component)

 public:
  using Action = std::function<void()>;

  eng::ui::Button* button() const { return _button.get(); }
  ButtonType Type() const { return _type; }
  void SetType(ButtonType type) { _type = type; }

  // Adds one more subscription to the button's clicks, for as long as this component lives. The
  // first click passes; clicks within `tapSpanMilliSec` after a passing one are dropped. A span of
  // 0 lets every click through.
  virtual void OnClick(Action action, double tapSpanMilliSec);
  // The sprite `imgName` of the atlas "SpriteAtlas/" + `spriteAtlasName`.
  virtual void SetImage(const std::string& imgName, const std::string& spriteAtlasName);
  virtual void SetImage(const std::string& imgName, const eng::AtlasPtr& spriteAtlas);
  // The click sound of the button's kind, once.
  void PlaySound() const;

  void Awake() override;

 private:
  eng::OptRef<eng::ui::Button> _button;  // the button on this object when not set
  ButtonType _type = ButtonType::Normal;
  ENG_FIELDS(_button, _type)
};
