// The driver: the real game (the same wiring, scenes, hit testing and HTTP) on a virtual clock,
// without a window, steered one request at a time. velmora-drive reads the requests as JSON lines
// and the in-process test fixture calls the same functions.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/host.h"
#include "drive/frame_timing.h"
#include "drive/look.h"

namespace drive {

struct ScreenshotResult {
  int drawCalls = 0;
  double drawMs = 0;
};

class Driver {
 public:
  static constexpr double kFrame = 1.0 / 60;

  // Null with a line to print and the exit status when the game cannot start.
  static std::unique_ptr<Driver> Create(app::HostConfig config, std::string* error, int* status);
  ~Driver();

  // One request (a JSON object) in, one answer (a JSON object) out, without a line break.
  std::string Handle(std::string_view request);
  bool quit() const { return quit_; }

  // The same requests for C++ callers; false with `error` where a request can fail.
  void Step(double seconds);
  void Frame();
  void Tap(float x, float y);
  void Drag(float x0, float y0, float x1, float y1, double seconds);
  bool Type(const std::string& text, std::string* error);
  void Background(double seconds);
  void SetNetwork(bool up);
  void Push(const std::string& dataJson);
  std::vector<LookObject> Look(bool all);
  std::string SceneName();
  bool Screenshot(const std::string& path, ScreenshotResult* result, std::string* error);
  // Each event a JSON object with "kind", since the last call.
  std::vector<std::string> Journal();
  void Quit();

  app::GameHost& host() { return *host_; }
  eng::Engine& engine() { return host_->engine(); }

 private:
  explicit Driver(std::unique_ptr<app::GameHost> host) : host_(std::move(host)) {}
  std::unique_ptr<app::GameHost> host_;
  FrameTiming timing_;
  bool quit_ = false;
};

}  // namespace drive
