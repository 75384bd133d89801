// The balloons' arithmetic, apart from the objects that show it: how many line balloons the time
// away makes up for, and which kind a fever brings next.
#pragma once

#include "home/screen/home_parts.h"

namespace balloon_rules {

constexpr int kMaxBalloonCount = 20;
constexpr int kExpPerBalloon = 6;
constexpr float kAddInterval = 10.0f;
constexpr float kFeverInterval = 0.2f;

struct CatchUp {
  int add = 0;          // line balloons to add now
  bool fill = false;    // add up to the maximum instead
  float remainder = 0;  // seconds that did not make a whole balloon; shorten the next wait
};

// One balloon per whole 10 s away; from the maximum's worth on, the screen fills.
CatchUp ForElapsed(long long elapsedSeconds, int maxCount = kMaxBalloonCount);

// A fever brings a call-out balloon whenever the balloons on screen are a multiple of three.
BalloonType FeverKind(int shownBefore);

// The places are laid out for the tallest screen; on a shorter one their rows close up so that
// every balloon (`balloonHeight` tall) stays inside the layer, between the header and the buttons.
// `y` is a place's height, [low, high] the span of all places, `height` the layer's.
float FitRow(float y, float low, float high, float height, float balloonHeight);

}  // namespace balloon_rules
