/*
 * Turns the command line into AppOptions and a ParseResult that says whether to run. CLI11 writes
 * some values straight into the output, while paths, size and time land in local strings and are
 * converted after the parse. The checks then run in a fixed order and the first failure ends them,
 * so `out` may be partly filled when `run` is false.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "desktop/clock.h"
#include "desktop/http.h"

namespace app {
namespace {

// "563x1218" with both sides in a size a window can have.
std::string CheckScreen(const std::string& text, AppOptions* out) {
  int w = 0, h = 0, used = 0;
  // %n stores how many characters were read and is not counted in the result, so trailing text is
  // caught: "563x1218px" gives 8 against a length of 10. Sides from 64 to 8192 pass, both ends
  // included.
  if (std::sscanf(text.c_str(), "%dx%d%n", &w, &h, &used) != 2 ||
      used != static_cast<int>(text.size()) || w < 64 || h < 64 || w > 8192 || h > 8192)
    return "--screen: expected WIDTHxHEIGHT in pixels such as 563x1218, not '" + text + "'";
  out->screenWidth = w;
  out->screenHeight = h;
  return {};
}

std::string CheckBase(const char* option, const std::string& url) {
  // Empty means the option was not given, which is allowed.
  if (url.empty()) return {};
  if (auto why = desk::RefusedUrl(url); !why.empty()) return std::string(option) + ": " + why;
  return {};
}

}  // namespace

std::filesystem::path DefaultDataDir() {
  // A variable that is set but empty counts as unset. With neither variable the data goes below
  // the current directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "velmora";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local/share/velmora";
}

ParseResult ParseOptions(int argc, char** argv, bool driver, AppOptions* out) {
  CLI::App cli{driver ? "Velmora without a window, steered by JSON lines on standard input"
                      : "Velmora"};
  cli.name(driver ? "velmora-drive" : "velmora");
  std::string dataDir, screen, settings, now, resources;
  cli.add_option("--data-dir", dataDir, "saves in DIR/files, the cache in DIR/cache")
      ->type_name("DIR");
  cli.add_option("--backend", out->backend, "base of the backend and of the time endpoint")
      ->type_name("URL");
  cli.add_option("--content", out->content, "base of the content server")->type_name("URL");
  cli.add_flag("--debug", out->debug, "a development build");
  cli.add_option("--settings", settings, "TOML laid over the shipped settings")->type_name("FILE");
  cli.add_option("--screen", screen, "size in pixels")->type_name("WxH");
  // For tests of the host itself; see docs/driver.md.
  cli.add_option("--scene", out->scene)->group("");
  cli.add_option("--resources", resources)->group("");
  // The game itself does not know these options, so passing one to it is a parse error with status
  // 2.
  if (driver) {
    cli.add_option("--seed", out->seed, "seed of the game's random source")->type_name("N");
    cli.add_option("--now", now, "Japan time at start")->type_name("\"yyyy-MM-dd HH:mm:ss\"");
    cli.add_option("--kill-after-saves", out->killAfterSaves,
                   "die by SIGKILL right after the Nth saved file, as a sudden power cut would")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
  }
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp is itself a ParseError, so its handler must stay first for help to end with
    // status 0.
    return {false, 0, cli.help()};
  } catch (const CLI::ParseError& e) {
    std::string line = e.what();
    // Only the first line is kept, as callers print the message as one line.
    if (auto nl = line.find('\n'); nl != std::string::npos) line.erase(nl);
    return {false, 2, cli.get_name() + ": " + line};
  }
  auto fail = [&](const std::string& why) {
    return ParseResult{false, 2, cli.get_name() + ": " + why};
  };
  out->dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
  out->settings = settings;
  out->resources = resources;
  // Set before --screen is looked at, so that the option can still replace it.
  if (driver) {
    out->screenWidth = 563;
    out->screenHeight = 1218;
  }
  if (!screen.empty())
    if (auto why = CheckScreen(screen, out); !why.empty()) return fail(why);
  if (auto why = CheckBase("--backend", out->backend); !why.empty()) return fail(why);
  if (auto why = CheckBase("--content", out->content); !why.empty()) return fail(why);
  // Without --now `out->now` stays empty, which GameHost::Create takes as the current time.
  if (!now.empty()) {
    double wall = 0;
    if (!desk::ParseJapanTime(now.c_str(), &wall))
      return fail("--now: expected \"yyyy-MM-dd HH:mm:ss\", not '" + now + "'");
    out->now = wall;
  }
  // A file that was asked for must exist, whereas LoadSettings can do without the shipped one.
  if (!settings.empty() && !std::filesystem::is_regular_file(out->settings))
    return fail("--settings: no such file: " + settings);
  return {true, 0, {}};
}

}  // namespace app
