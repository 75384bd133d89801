#include "engine/core/random.h"

#include <random>

#include "engine/core/engine.h"

namespace eng {

namespace {
// The engine's generator; std::mt19937_64 gives the same sequence on every platform, and the
// mappings below are our own so the standard library's distributions cannot change them.
struct RandomSource {
  std::mt19937_64 engine{0};
};
std::mt19937_64& Generator() {
  if (Engine::Exists()) return Engine::Current().Global<RandomSource>().engine;
  static std::mt19937_64 fallback{0};
  return fallback;
}
}  // namespace

void Random::Seed(uint64_t seed) {
  Generator().seed(seed);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  uint64_t pick = Generator()() % span;  // spans are tiny next to 2^64: no visible bias
  return static_cast<int>(min + static_cast<int64_t>(pick));
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

float Random::Value() {
  constexpr uint64_t kSteps = (1u << 24) - 1;
  return static_cast<float>(Generator()() >> 40) / static_cast<float>(kSteps);
}

}  // namespace eng
