// The fever: a megaphone clears the screen's bars for ten seconds of pouring balloons whose EXP is
// gathered and paid in one sum at the end. Its state is saved, so a restart resumes it, or plays
// its ending and pays when its time ran out while the game was closed.
#pragma once

#include "engine/anim/tween.h"

class Home;

inline constexpr float kFeverSeconds = 10;

class HomeFever {
 public:
  explicit HomeFever(Home& home) : h(home) {}

  void FeverStart(bool isFirst, float time, int tempExp);
  void FeverFinish();
  void FeverAddExp();
  void FeverEnd();
  void BalloonStartAdd();

 private:
  void SetBarsTaps(bool on);
  void FadeBars(eng::TweenHandle& seq, float alpha, bool header, bool footers);
  void EndingPhases(eng::TweenHandle& seq, float lateStart);

  Home& h;
  eng::TweenHandle _light;
};
