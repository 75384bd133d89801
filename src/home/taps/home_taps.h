// The taps of the home screen: a balloon's EXP (gathered during a fever), the diamond chance, the
// High & Low and chance-time offers with their counters, and the tap button with its ripple and
// its call-out gauge.
#pragma once

#include "engine/core/math.h"

class Home;

inline constexpr int TapDiaPercent = 5;
inline constexpr int HighLowNeedTapCount = 10;
inline constexpr int HighLowPercent = 15;
inline constexpr int ChanceTimeNeedTapCount = 5;
inline constexpr int ChancePercent = 15;

class HomeTaps {
 public:
  explicit HomeTaps(Home& home) : h(home) {}

  void TapAction(eng::Vec2 position, int exp);
  void CheckShowChanceTime();
  void UpdateTapButton();
  void PressTapButton();
  void PressHighLow();
  // Takes back a High & Low offer under way; `resumeCharacter` restarts the character's loop.
  void WithdrawHighLow(bool resumeCharacter);
  // The mini character walks off and the High & Low button appears, as after a winning roll.
  void OfferHighLow();

  static int GetHomeTapCurrentCount();
  static void AddHomeTapCurrentCount(int count);

 private:
  void HighLowStep();
  static int Roll();

  Home& h;
};
