// The EXP tank's arithmetic: how big the tank is at each level, how much of it the whole hours
// since it was emptied have earned, how full it looks at this second, and how far its gauge
// stands. Plain values in, plain values out; ExpTank reads the clock and the save for them.
#pragma once

#include <array>
#include <string>

// Capacity by tank level 1 to 4.
inline constexpr std::array<int, 4> kTankExpLimit{200, 250, 300, 400};
// The share of the capacity that each hour completes, by hour 0 to 8. Hour 1 earns nothing of
// its own: the first share belongs to the first two hours together. The shares add up to 1.
inline constexpr std::array<float, 9> kTankExpHourRate{0,     0,     0.1f, 0.1f, 0.1f,
                                                       0.15f, 0.15f, 0.2f, 0.2f};
inline constexpr int kExpTankLevelLimit = 4;
inline constexpr int kExpTankBorderHour = 2;
inline constexpr int kExpTankFillHours = 8;

// min(retries + 1, 4); a negative count gives a level below 1, which has no capacity.
int TankLevelForRetries(int retryCount);
// The capacity of a level; -1 for a level outside the table.
int TankCapacity(int tankLevel);
// The whole hours since the tank was emptied, at most the fill time (8).
int TankHours(double seconds);
// The minutes beyond the whole hours; 0 once the tank is full.
int TankMinutes(double seconds);
// The EXP that can be collected: the shares of the completed hours, rounded half away from zero.
int CollectableTankExp(double seconds, int capacity);
// The EXP in the tank at this second, the running hour included; stands at the capacity after 8 h.
int TankExpAt(double seconds, int capacity);
// The tank gauge's fill for a tank `ratio` full: a quarter for each of the spans 0-10 %, 10-30 %,
// 30-60 % and 60-100 %, which the tank reaches after 2, 4, 6 and 8 hours.
float TankGaugeAmount(float ratio);
// "ヨリンの部屋 Lv.2"; level 4 reads "Lv.MAX", anything outside 1 to 4 "Lv.1".
std::string TankDialogTitle(int tankLevel);

// What the room button on the home screen says about the tank.
struct RoomLabel {
  std::string text;
  bool badge = false;
};
// `ready`: the tank is open, its introduction is over and the label follows the timer.
RoomLabel RoomExpLabel(bool ready, int limit, int have);
