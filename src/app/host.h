// The game's wiring on the desktop, shared by the window and the driver: options and settings,
// the data directory and its lock, the platform services, the engine and the game's setup. The
// two differ only in their clock (real or virtual), their sound (the mixer or silent), whether
// programs are launched, and whether there is a visible window.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/game_setup.h"
#include "app/options.h"
#include "engine/core/engine.h"

namespace desk {
class CurlHttp;
class DesktopServices;
class FilePreferences;
class Journal;
class VirtualClock;
class Window;
}  // namespace desk

namespace app {

struct HostConfig {
  AppOptions options;
  bool driver = false;
  // The driver's offscreen device for screenshots; without it the driver draws nothing.
  bool pixels = true;
  // Runs once the engine exists, before the game's setup (tests register their components here).
  std::function<void(eng::Engine&)> beforeSetup;
};

class GameHost {
 public:
  // Everything up to an engine with the game set up. Null with a line to print and the exit
  // status when the game cannot start (a bad setting: 2; a locked data directory, no display: 1).
  static std::unique_ptr<GameHost> Create(const HostConfig& config, std::string* error,
                                          int* status);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  eng::Engine& engine();
  const HostConfig& config() const;
  desk::Journal& journal();
  desk::CurlHttp& http();
  desk::DesktopServices& services();
  desk::FilePreferences& preferences();
  desk::VirtualClock* virtualClock();  // the driver's
  desk::Window* window();              // null in a driver without pixels
  const eng::JsonValue& settings() const;

  // The window's main loop; returns the exit status.
  int RunWindow();
  // Going to the background flushes the preferences.
  void SetBackground(bool background);
  // As closing the window: the background first, then quit. Safe to call twice.
  void Shutdown();

  struct Parts;

 private:
  GameHost();
  std::unique_ptr<Parts> p_;
};

}  // namespace app
