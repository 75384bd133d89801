#include "home/balloons/balloon_rules.h"

namespace balloon_rules {

CatchUp ForElapsed(long long elapsedSeconds, int maxCount) {
  CatchUp c;
  const long long interval = static_cast<long long>(kAddInterval);
  const long long n = elapsedSeconds / interval;
  c.remainder = static_cast<float>(elapsedSeconds % interval);
  if (n >= maxCount)
    c.fill = true;
  else if (elapsedSeconds >= interval)
    c.add = static_cast<int>(n);
  return c;
}

BalloonType FeverKind(int shownBefore) {
  return shownBefore % 3 == 0 ? BalloonType::CallOut : BalloonType::Serif;
}

}  // namespace balloon_rules
