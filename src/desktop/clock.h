// The two clocks of the host: the real one of the window, and the virtual one of the driver,
// whose time only moves when it is told to (a frame of 1/60 s, or time spent in the background).
#pragma once

#include <atomic>

#include "engine/platform/device.h"

namespace desk {

class RealClock final : public eng::Clock {
 public:
  RealClock();
  double Now() const override;
  double WallTime() const override;

 private:
  double start_;
};

class VirtualClock final : public eng::Clock {
 public:
  // `wallStart` is the wall-clock time (seconds since 1970, UTC) at virtual time 0.
  explicit VirtualClock(double wallStart) : wallStart_(wallStart) {}
  // Both may be read from any thread (the embedded server asks for the time on its own).
  double Now() const override { return now_.load(); }
  double WallTime() const override { return wallStart_ + now_.load(); }
  void Advance(double seconds) {
    if (seconds > 0) now_.store(now_.load() + seconds);
  }

 private:
  double wallStart_;
  std::atomic<double> now_{0};
};

// Reads "yyyy-MM-dd HH:mm:ss" as Japan time (UTC+9, which has no daylight saving) and gives
// seconds since 1970 in UTC; false when the text is not such a time.
bool ParseJapanTime(const char* text, double* wallSeconds);

}  // namespace desk
