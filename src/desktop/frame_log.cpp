#include "desktop/frame_log.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace desk {

FrameLog::FrameLog() {
  const char* path = std::getenv("VELMORA_FRAME_LOG");
  if (!path || !*path) return;
  file_ = std::fopen(path, "a");
  // Line by line, so that a bench reading the file while the game runs sees every frame.
  if (!file_) return;
  std::setvbuf(file_, nullptr, _IOLBF, 0);
  startOffset_ = SecondsSinceProcessStart() - MonotonicSeconds();
  // Times in the log are seconds since the process started; this is what to add to the
  // monotonic clock (a profiler's timestamps) to get them.
  std::fprintf(file_, "clock %.6f\n", startOffset_);
}

FrameLog::~FrameLog() {
  if (file_) std::fclose(file_);
}

void FrameLog::Frame(const Cost& cost, bool drew, int drawCalls, std::string_view scene,
                     std::string_view notes) {
  if (!file_) return;
  const double now = Now();
  if (drew && !pictured_) {
    pictured_ = true;
    std::fprintf(file_, "first_picture %.4f\n", now);
  }
  // Every column is one word, "-" when there is nothing to say, so that readers can split lines.
  if (scene.empty()) scene = "-";
  if (notes.empty()) notes = "-";
  std::fprintf(file_, "frame %.4f %.1f %.1f %d %d %.*s %.*s %.1f %.1f\n", now, cost.update * 1e6,
               cost.draw * 1e6, drew ? 1 : 0, drawCalls, static_cast<int>(scene.size()),
               scene.data(), static_cast<int>(notes.size()), notes.data(), cost.updateCpu * 1e6,
               cost.drawCpu * 1e6);
}

void FrameLog::Note(std::string_view what) {
  if (!file_) return;
  std::fprintf(file_, "note %.4f %.*s\n", Now(), static_cast<int>(what.size()), what.data());
}

double FrameLog::Now() const {
  return MonotonicSeconds() + startOffset_;
}

double SecondsSinceProcessStart() {
  // Field 22 of /proc/self/stat is the start time in clock ticks since boot; the command name
  // (field 2) may hold spaces, so count from the closing parenthesis.
  std::ifstream statFile("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
  const auto close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  const char* p = stat.c_str() + close + 1;
  char* end = nullptr;
  unsigned long long ticks = 0;
  for (int field = 3; field <= 22; ++field) {
    ticks = std::strtoull(p, &end, 10);
    if (end == p) {
      // A field that is not a number (the state letter): skip the word.
      while (*p == ' ') ++p;
      while (*p && *p != ' ') ++p;
      continue;
    }
    p = end;
  }
  std::ifstream uptimeFile("/proc/uptime");
  double uptime = 0;
  uptimeFile >> uptime;
  return uptime - static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double MonotonicSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace desk
