// Chance time: the offer of EXP for a rewarded video that the home screen makes now and then, 30
// EXP or, more rarely, 50 in super chance time. Every fifth video watched also pays diamonds.
#pragma once

#include "framework/dialog/dialog_name.h"

struct ChanceTimeDialog {
  static constexpr int ChanceTimeExp = 30;
  static constexpr int SuperChanceTimeExp = 50;
  static constexpr int kSuperChancePercent = 30;

  // Draws normal or super chance time and opens its offer.
  static void ShowConfirmDialog();
  // The offer of a given kind (the draw already made).
  static void ShowOffer(bool super);

 private:
  static void OnMovieFinished(int exp, bool super);
};
