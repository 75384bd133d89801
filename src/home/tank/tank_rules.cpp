/*
 * Turns elapsed seconds, a level or a fill ratio into the tank's figures and texts, keeping
 * nothing between calls. TankHours limits the time to 0 to 8 whole hours, and the minute and EXP
 * functions build on that value. TankExpAt starts from CollectableTankExp and adds the part earned
 * by the unfinished hour.
 */
#include "home/tank/tank_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"

int TankLevelForRetries(int retryCount) {
  return std::min(retryCount + 1, kExpTankLevelLimit);
}

int TankCapacity(int tankLevel) {
  if (tankLevel < 1 || tankLevel > static_cast<int>(kTankExpLimit.size())) return -1;
  return kTankExpLimit[tankLevel - 1];
}

int TankHours(double seconds) {
  if (seconds <= 0) return 0;
  return static_cast<int>(std::min<double>(std::trunc(seconds / 3600), kExpTankFillHours));
}

int TankMinutes(double seconds) {
  if (seconds <= 0 || TankHours(seconds) >= kExpTankFillHours) return 0;
  return static_cast<int>(std::fmod(std::trunc(seconds / 60), 60));
}

int CollectableTankExp(double seconds, int capacity) {
  const int hours = TankHours(seconds);
  float sum = 0;
  for (int k = kExpTankBorderHour; k <= hours; ++k)
    sum += kTankExpHourRate[k] * static_cast<float>(capacity);
  // Rounds after summing: capacity 250 at 5 hours gives 25 + 25 + 25 + 37.5 = 112.5, so 113.
  return static_cast<int>(std::round(sum));
}

int TankExpAt(double seconds, int capacity) {
  const int collectable = CollectableTankExp(seconds, capacity);
  const int hours = TankHours(seconds);
  if (hours >= kExpTankFillHours) return collectable;
  const double s = std::max(seconds, 0.0);
  if (collectable != 0) {
    // hours is at most 7 here, which keeps hours + 1 inside the table. Capacity 200 at 9200 s: 20
    // collectable, plus 20 / 3600 * 2000 cut to 11, makes 31.
    const double share = kTankExpHourRate[hours + 1] * static_cast<float>(capacity);
    const double inHour = std::trunc(s) - 3600.0 * hours;
    return collectable + static_cast<int>(share / 3600 * inHour);
  }
  const double perSecond =
      kTankExpHourRate[kExpTankBorderHour] * static_cast<float>(capacity) / 7200;
  return static_cast<int>(std::trunc(s) * perSecond);
}

float TankGaugeAmount(float ratio) {
  const double r = ratio;
  if (r >= 1) return 1;
  if (r <= 0.1) return ratio * 2.5f;
  if (r <= 0.3) return (ratio - 0.1f) * 1.25f + 0.25f;
  // A ratio of 0.45 gives 0.15 * 0.8333333 + 0.5, about 0.625.
  if (r <= 0.6) return (ratio - 0.3f) * 0.8333333f + 0.5f;
  return (ratio - 0.6f) * 0.625f + 0.75f;
}

std::string TankDialogTitle(int tankLevel) {
  if (tankLevel == kExpTankLevelLimit) return "ヨリンの部屋 Lv.MAX";
  if (tankLevel >= 1 && tankLevel < kExpTankLevelLimit)
    return eng::Format("ヨリンの部屋 Lv.{0}", tankLevel);
  return "ヨリンの部屋 Lv.1";
}

RoomLabel RoomExpLabel(bool ready, int limit, int have) {
  if (!ready) return {"EXP：---", false};
  if (limit > have) return {eng::Format("EXP：{0}", have), false};
  return {"EXP：MAX", true};
}
