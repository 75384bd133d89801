// A figure's sprite set and the resolvers of its parts. SpriteLibrary sits on the figure and
// holds the set; each part's SpriteResolver names a category and label and shows that sprite
// on the part's sprite renderer. Changing the set or a label swaps the sprites at once.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite_set.h"
#include "engine/scene/component.h"

namespace eng {

class SpriteLibrary : public Component {
  ENG_COMPONENT(SpriteLibrary, Component)
 public:
  const SpriteSetPtr& spriteSet() const { return _spriteSet; }
  // Replaces the set and re-resolves every resolver below.
  void SetSpriteSet(SpriteSetPtr set);
  SpritePtr GetSprite(std::string_view category, std::string_view label) const;

 private:
  SpriteSetPtr _spriteSet;
  ENG_FIELDS(_spriteSet)
};

class SpriteResolver : public Component {
  ENG_COMPONENT(SpriteResolver, Component)
 public:
  const std::string& category() const { return _category; }
  const std::string& label() const { return _label; }
  // Shows the sprite of this category and label; false when the library has none (the
  // renderer then keeps what it showed).
  bool SetCategoryAndLabel(std::string category, std::string label);
  bool SetLabel(std::string label) { return SetCategoryAndLabel(_category, std::move(label)); }
  bool Resolve();

  void Awake() override { Resolve(); }

 private:
  std::string _category, _label;
  ENG_FIELDS(_category, _label)
};

}  // namespace eng
