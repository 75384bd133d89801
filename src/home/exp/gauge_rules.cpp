/*
 * Plans one gauge update at a time from plain values, and formats and carries over the EXP
 * amounts.
 */
#include "home/exp/gauge_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"

int LevelExpMax(StoryLevel level) {
  const int i = static_cast<int>(level);
  return i >= 0 && i < static_cast<int>(kExpToLevelUp.size()) ? kExpToLevelUp[i] : 0;
}

GaugePlan PlanGauge(float fill, int exp, StoryLevel level) {
  GaugePlan p;
  if (level == StoryLevel::Clear) {
    p.clear = true;
    p.fill = 1;
    p.instant = true;
    return p;
  }
  const float max = static_cast<float>(LevelExpMax(level));
  // A level that needs no EXP counts as full, which also avoids dividing by zero.
  float u = max > 0 ? static_cast<float>(exp) / max : 1.0f;
  p.numerator = static_cast<float>(exp);
  p.denominator = max;
  if (level == StoryLevel::Lv1) {
    // The tutorial's level: it fills and carries over, and opens nothing itself.
    if (u >= 1) {
      p.levelUp = true;
      u = 1;
      p.numerator = max;
    }
  } else {
    bool stopped = false;
    // Only the first mark crossed counts, even if the gain reaches further. From 0.2 with 420 of
    // 600 EXP the gauge rests at 0.3 and reads 180/180; the next update, from 0.3, goes on to
    // 0.65.
    for (float mark : kGaugeMarks) {
      if (fill < mark && u >= mark) {
        p.queue = true;
        u = mark;
        p.numerator = mark * max;
        stopped = true;
        break;
      }
    }
    if (!stopped && u >= 1) {
      p.levelUp = true;
      p.queue = true;
      u = 1;
      p.numerator = max;
    }
    // The text counts towards the next mark; resting on a mark it reads that mark as reached.
    auto below = [&](float mark) { return p.queue ? u <= mark : u < mark; };
    // Moving from 0.3 to 300 of 600 EXP gives 0.5, so the text counts towards 390.
    p.denominator = below(kGaugeMarks[0])   ? kGaugeMarks[0] * max
                    : below(kGaugeMarks[1]) ? kGaugeMarks[1] * max
                                            : max;
  }
  p.fill = u;
  // A backward step gives a negative gain and is therefore drawn at once too.
  p.instant = u - fill < kGaugeInstantGain;
  return p;
}

std::string ExpCountText(float numerator, float denominator) {
  // Adding 0.2 makes fractions from about 0.3 round up: 12.4 reads 13, while 12.2 reads 12.
  const long n = std::lround(static_cast<double>(numerator) + 0.2);
  const long d = std::lround(static_cast<double>(denominator));
  return eng::Format("{0}/{1}", n, d);
}

int CarryExp(int exp, StoryLevel level) {
  // In a level needing 600, 610 EXP carries 10 over.
  return std::max(0, exp - LevelExpMax(level));
}
