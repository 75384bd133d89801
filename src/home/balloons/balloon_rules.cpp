/*
 * Stateless arithmetic that turns elapsed time into balloons to add and squeezes place heights
 * into a layer.
 */
#include "home/balloons/balloon_rules.h"

#include <algorithm>

namespace balloon_rules {

CatchUp ForElapsed(long long elapsedSeconds, int maxCount) {
  CatchUp c;
  const long long interval = static_cast<long long>(kAddInterval);
  const long long n = elapsedSeconds / interval;
  c.remainder = static_cast<float>(elapsedSeconds % interval);
  // With a maximum of 20, 47 s gives add 4 and remainder 7, while 200 s sets fill.
  if (n >= maxCount)
    c.fill = true;
  else if (elapsedSeconds >= interval)
    c.add = static_cast<int>(n);
  return c;
}

float FitRow(float y, float low, float high, float height, float balloonHeight) {
  const float span = high - low;
  if (span <= 0 || height <= balloonHeight) return y;
  // Capped at 1, so rows close up but never spread. Span 0 to 400, layer 300, balloon 100: the
  // scale is 0.5.
  const float scale = std::min(1.0f, (height - balloonHeight) / span);
  return (y - (low + high) / 2) * scale;
}

BalloonType FeverKind(int shownBefore) {
  return shownBefore % 3 == 0 ? BalloonType::CallOut : BalloonType::Serif;
}

}  // namespace balloon_rules
