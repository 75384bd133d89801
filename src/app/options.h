// The command line of the game and of its driver, which takes the game's options and a few of
// its own. A bad option ends the program with one line that names it and exit status 2.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
  std::filesystem::path dataDir;  // default $XDG_DATA_HOME/velmora
  std::string backend;            // empty: the embedded server
  std::string content;            // empty: the embedded server
  bool debug = false;
  std::filesystem::path settings;         // TOML laid over the shipped settings; may be empty
  int screenWidth = 0, screenHeight = 0;  // 0: a portrait window that fits the desktop
  // For tests: a scene to start instead of the game, and another resource folder.
  std::string scene;
  std::filesystem::path resources;
  // For tests of one layer: an empty canvas and nothing of the game.
  bool bareStage = false;
  // The driver's own.
  uint64_t seed = 0;
  std::optional<double> now;  // wall-clock start, seconds since 1970 (UTC)
  long killAfterSaves = 0;    // > 0: the process kills itself right after that many saved files
};

struct ParseResult {
  bool run = false;  // false: exit with `status` (help printed, or an error)
  int status = 0;
  std::string message;  // the line to print, on standard output for help, else on error
};

// `driver` adds --seed and --now and makes 563x1218 the default screen.
ParseResult ParseOptions(int argc, char** argv, bool driver, AppOptions* out);

// $XDG_DATA_HOME/velmora, or ~/.local/share/velmora.
std::filesystem::path DefaultDataDir();

}  // namespace app
