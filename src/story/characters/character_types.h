// The values a cell's character entry carries, and the two enums that say how a character graphic
// draws it: the drawing mode and the appearance animation.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/json.h"

// How a character graphic draws: sprite renderers, or nothing (a UI image mode in which the
// graphic only counts its parts).
enum class RendererType : int32_t { Sprite2D = 0, UiImage = 1 };

// The appearance animation of an entry ("animation"), run on each part as it is drawn.
enum class AnimationType : int32_t {
  None = 0,
  FadeIn = 1,
  FadeOut = 2,
  SilhouetteIn = 3,
  SilhouetteOut = 4,
  SilhouetteOn = 5,
  SilhouetteOff = 6,
  SilhouetteFadeOut = 7,
  CharacterShakeOn = 8,
  CharacterBlurOn = 9,
  CharacterBlurOff = 10,
};

// One element of a cell's "character" array, read once. Missing keys read as the scenario
// data says: 0, false, empty.
struct CharacterEntry {
  int characterId = 0;
  std::vector<int> patternIds;
  int patternId = 0;
  int position = 0;
  int animation = 0;
  float duration = 0;
  bool grayscale = false;

  // Character ids 1 to 4 are drawn from parts; larger ones are stills.
  bool IsStill() const { return characterId > 4; }

  static CharacterEntry FromJson(const eng::JsonValue& node);
};

ENG_ENUM(RendererType, Sprite2D, UiImage)
ENG_ENUM(AnimationType, None, FadeIn, FadeOut, SilhouetteIn, SilhouetteOut, SilhouetteOn,
         SilhouetteOff, SilhouetteFadeOut, CharacterShakeOn, CharacterBlurOn, CharacterBlurOff)
