// velmora: the game in a window.
#include <cstdio>

#include "app/host.h"

int main(int argc, char** argv) {
  app::HostConfig config;
  auto parsed = app::ParseOptions(argc, argv, /*driver=*/false, &config.options);
  if (!parsed.run) {
    // Help comes with status 0 and goes to standard output; a refused option has status 2 and goes
    // to standard error.
    std::fprintf(parsed.status ? stderr : stdout, "%s\n", parsed.message.c_str());
    return parsed.status;
  }
  std::string error;
  int status = 0;
  auto host = app::GameHost::Create(config, &error, &status);
  if (!host) {
    std::fprintf(stderr, "velmora: %s\n", error.c_str());
    return status;
  }
  // The loop has ended before `host` is destroyed.
  return host->RunWindow();
}
