// The game's random source: seeded by the host (the driver's --seed), so the same seed and input
// give the same game.
#pragma once

#include <cstdint>

namespace eng {

struct Random {
  static void Seed(uint64_t seed);
  // An integer in [min, max) — max excluded, as ranges of ints are everywhere in the game.
  static int Range(int min, int max);
  // A float in [min, max] — both included.
  static float Range(float min, float max);
  static float Value();  // [0, 1]
};

}  // namespace eng
