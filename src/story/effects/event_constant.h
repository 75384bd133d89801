// The scenario tool's effect vocabulary: the ids of a cell's "multi_effect" entries and, per
// effect, the numbers of its variants.
#pragma once

#include "engine/core/enum.h"

namespace EventConstant {

// Ids 11 and 20 have no entry, so the values are not a dense range and can't serve as array
// indexes.
enum class MultiEffect {
  ShakeScreen = 1,
  Flame = 2,
  Eyes = 3,
  Sepia = 4,
  Translucent = 5,
  Dust = 6,
  Shield = 7,
  Slide = 8,
  ShakeTextbox = 9,
  Vibe = 10,
  FlashRed = 12,
  FlashWhite = 13,
  Slashing = 14,
  Alert = 15,
  Noise = 16,
  FlashBlack = 17,
  Cure = 18,
  WhiteGlow = 19,
  BlurBg = 21,
  SleepBlackFade = 22,
  ParticleLight = 23,
  ShakeChara = 24,
};

// No number occurs in two of the variant enums below, though one enum's numbers may be scattered:
// Translucent holds 10 to 12, 31 and 48 to 50.
enum class ShakeScreen { Short = 1, Medium = 2, Long = 3 };
enum class Eyes { Open = 6, Close = 7 };
enum class Sepia { On = 8, Off = 9 };
enum class Translucent {
  WhiteIn = 10,
  BlackIn = 11,
  RedIn = 12,
  Off = 31,
  WhiteOn = 48,
  BlackOn = 49,
  RedOn = 50
};
// The three flash enums have to run on consecutively from One, because the flash methods take
// value - One + 1 as the number of blinks: 26 gives 3.
enum class FlashRed { One = 24, Two = 25, Three = 26 };
enum class FlashWhite { One = 27, Two = 28, Three = 29 };
enum class FlashBlack { One = 39, Two = 40, Three = 41 };
enum class BlurBg { On = 55, Off = 56 };
enum class SleepBlackFade { On = 57, Off = 58 };
enum class ParticleLight { On = 59, Off = 60 };
// Numbers from LeftHorizontal up shake sideways and lower ones up and down, so a new vertical
// variant has to stay below 70.
enum class ShakeChara {
  Left = 61,
  Center = 62,
  Right = 63,
  LeftHorizontal = 70,
  CenterHorizontal = 71,
  RightHorizontal = 72
};

}  // namespace EventConstant

ENG_ENUM(EventConstant::MultiEffect, ShakeScreen, Flame, Eyes, Sepia, Translucent, Dust, Shield,
         Slide, ShakeTextbox, Vibe, FlashRed, FlashWhite, Slashing, Alert, Noise, FlashBlack, Cure,
         WhiteGlow, BlurBg, SleepBlackFade, ParticleLight, ShakeChara)
