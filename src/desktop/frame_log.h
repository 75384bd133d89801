// A record of what each frame cost, for the benchmarks. When the environment variable
// VELMORA_FRAME_LOG names a file, every frame appends one line to it; without it nothing is
// timed or written and the game runs as it always does.
#pragma once

#include <cstdio>
#include <string_view>

namespace desk {

class FrameLog {
 public:
  // Opens (appends to) the file that VELMORA_FRAME_LOG names, if any.
  FrameLog();
  ~FrameLog();
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  bool on() const { return file_ != nullptr; }
  // What one frame cost: seconds on the clock and seconds of this thread's CPU, for the update
  // and for the drawing (which includes presenting). Wall time beside CPU time tells a frame that
  // waited (for a core, a lock, the GPU) from one that worked.
  struct Cost {
    double update = 0, draw = 0;
    double updateCpu = 0, drawCpu = 0;
  };
  // One frame: its cost, whether it drew, its draw calls, the active scene and free words that
  // say what else was going on. The first frame that drew also writes "first_picture" with the
  // seconds since the process started.
  void Frame(const Cost& cost, bool drew, int drawCalls, std::string_view scene,
             std::string_view notes = {});
  // A line of its own, such as going to the background.
  void Note(std::string_view what);

 private:
  // Seconds since the process started, on the monotonic clock: /proc is read once, not every
  // frame, so that the log costs the game next to nothing.
  double Now() const;

  std::FILE* file_ = nullptr;
  double startOffset_ = 0;
  bool pictured_ = false;
};

// Seconds since the kernel started this process, so that loading the program counts too.
double SecondsSinceProcessStart();

// Monotonic seconds, for timing a frame.
double MonotonicSeconds();
// Seconds of CPU that the calling thread has used.
double ThreadCpuSeconds();

}  // namespace desk
