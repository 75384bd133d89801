// A character of the home tutorial: the same stacked parts as a story character, with its blinking
// built in instead of a separate eye animator, and a cross-fade from one still pattern to another.
// A new entry is drawn at once; a changed eye starts one routine that closes the old eye, opens
// the new one and then blinks.
#pragma once

#include <string>

#include "engine/anim/routine.h"
#include "engine/core/json.h"
#include "story/characters/character_types.h"
#include "story/characters/layered_character.h"

class CharacterGraphic : public LayeredCharacter {
  ENG_COMPONENT(CharacterGraphic, LayeredCharacter)
  ENG_NO_FIELDS
 public:
  static constexpr float kFadeSeconds = 0.8f;

  CharacterGraphic();

  // Applies one element of a tutorial cell's "character" array; a null value clears the parts
  // and keeps the character id.
  void SetPatternParts(const eng::JsonValue& nodeCharacter, RendererType rendererType);
  void SetPatternParts(const CharacterEntry& entry, RendererType rendererType);
  // Cross-fades the still shown to another pattern of the pattern table.
  void SetPattern_Fade(int character, int patternId);
  // Shows an eye frame; the mask follows only when the renderer already has one.
  static void SetSprite(eng::SpriteRenderer* renderer, const eng::SpritePtr& sprite);

  void SetDebugEyeAnimation(bool on) { _isDebugEyeAnimation = on; }

 protected:
  void OnEyePart(eng::SpriteRenderer& r, const std::string& partName, bool isDrawStart) override;
  void OnPatternDrawn() override { ++_iOrderInLayer; }

 private:
  // The blink routine of one eye part.
  eng::Routine SetEyeAnimation(std::string eyeName);
  eng::SpritePtr FrameSprite(const std::string& eyeName, const std::string& frame) const;
  void ReplaceLayer(int index, const eng::Ref<eng::SpriteRenderer>& oldLayer,
                    const eng::Ref<eng::SpriteRenderer>& newLayer);

  int _iOrderInLayer = 4;
  bool bodyChanged_ = false;
  bool _isDebugEyeAnimation = false;
};
