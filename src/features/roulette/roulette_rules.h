// The wheel's rules as plain values: the prize of each segment, where each prize comes to rest,
// the window in which the slowing wheel is caught for each prize, and the final motion from there.
#pragma once

#include <array>

#include "framework/app_services/zarn_item.h"

enum class RouletteState { Stop = 0, Run = 1, ClearSpace = 2, UntilStop = 3 };
enum class RouletteType { Normal = 0, Reward = 1 };

namespace roulette {

struct RouletteItem {
  Zarn::Item Item;
  int Count;
};

// Segment k of the wheel's picture sits 60k degrees clockwise from the pointer.
inline constexpr std::array<RouletteItem, 6> kGiftItems{{
    {Zarn::Item::FeverMegaphone, 1},
    {Zarn::Item::Dia, 1},
    {Zarn::Item::Dia, 5},
    {Zarn::Item::FeverMegaphone, 1},
    {Zarn::Item::Dia, 1},
    {Zarn::Item::ExpCola, 1},
}};

inline constexpr float kRotateSpeed = -7;         // degrees per fixed step while running
inline constexpr float kClearSpaceSpeed = -6.5f;  // while looking for the stop window
inline constexpr float kUntilStopTime = 2.5f;

inline constexpr int GiftRate(RouletteType type) {
  return type == RouletteType::Reward ? 2 : 1;
}
inline constexpr int PaidCount(int segment, RouletteType type) {
  return kGiftItems[segment].Count * GiftRate(type);
}

// The angle at which the wheel rests with `prize` under the pointer (z rotation, counter-clockwise
// positive, so the wheel turns clockwise as the angle falls).
inline constexpr float StopRotateZ(int prize) {
  return 60.0f * prize - 360.0f;
}
inline constexpr int StopNo(int prize) {
  return (6 - prize) % 6;
}

struct Leg {
  float to;
  float seconds;
  bool easeOutSine;
};

struct StopWindow {
  float low, high;  // on the wheel's driven angle, bounds included
  int legs;
  std::array<Leg, 2> leg;
};

// By stop window; every leg is shorter than half a turn and goes on clockwise.
inline constexpr std::array<StopWindow, 6> kStopWindows{{
    {-200, -190, 1, {{{StopRotateZ(0), kUntilStopTime, false}, {}}}},
    {-250, -240, 2, {{{0, 1.665f, false}, {StopRotateZ(5), 0.8325f, false}}}},
    {-310, -300, 2, {{{0, 0.8325f, false}, {StopRotateZ(4), 1.665f, false}}}},
    {-20, -10, 1, {{{StopRotateZ(3), kUntilStopTime, true}, {}}}},
    {-80, -70, 1, {{{StopRotateZ(2), kUntilStopTime, true}, {}}}},
    {-140, -130, 1, {{{StopRotateZ(1), kUntilStopTime, true}, {}}}},
}};

inline constexpr bool InWindow(int stopNo, float rotate) {
  return rotate >= kStopWindows[stopNo].low && rotate <= kStopWindows[stopNo].high;
}

// One fixed step of the driven angle: down by `speed`, back to 0 after a whole turn.
inline constexpr float StepRotate(float rotate, float speed) {
  rotate += speed;
  return rotate <= -360 ? 0 : rotate;
}

}  // namespace roulette
