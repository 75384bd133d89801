// velmora-server: the game's local backend on its own, so that two devices can share one.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "velmora_server/server.h"

namespace {

// A signal handler may do little more than set a flag of this type; the loop in main polls it
// every 100 ms.
volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) {
  gStop = 1;
}

std::filesystem::path ExecutableDir(const char* argv0) {
  std::error_code ec;
  // The link names the running binary even when it was found through PATH, where argv[0] holds
  // just the bare name; argv[0] is the fallback.
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) self = std::filesystem::absolute(argv0, ec);
  return self.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
  velmora_server::Options options;
  options.embedded = false;
  options.port = 8888;
  CLI::App app{"Velmora's local backend, time endpoint and content server"};
  app.add_option("--data-dir", options.dataDir, "folder of the server's data")->required();
  app.add_option("--host", options.host, "address to listen on")->capture_default_str();
  app.add_option("--port", options.port, "port to listen on; 0 picks a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--world", options.worldFile, "world file; default DIR/world.toml");
  app.add_option("--content-dir", options.contentDir,
                 "folder served as the content server; default ../resources/ServerContent "
                 "beside the program");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // CLI11 reports --help by throwing too. This catch must precede ParseError, its base class, or
    // help would end as an error with code 2.
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "velmora-server: %s\n", e.what());
    return 2;
  }
  // A program in /opt/game/bin gets /opt/game/bin/../resources/ServerContent.
  if (options.contentDir.empty())
    options.contentDir = ExecutableDir(argv[0]) / ".." / "resources" / "ServerContent";

  velmora_server::Server server(options);
  std::string error;
  if (!server.Start(&error)) {
    std::fprintf(stderr, "velmora-server: %s\n", error.c_str());
    return 1;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  // BaseUrl carries the port actually bound, so with --port 0 this line tells which one was
  // picked.
  std::printf("listening on %s\n", server.BaseUrl().c_str());
  // Output to a pipe is buffered in full, so a parent process waiting for the line would not see
  // it without the flush.
  std::fflush(stdout);
  while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  server.Stop();
  return 0;
}
