// velmora-drive: the game without a window on a virtual clock, one JSON request per line on
// standard input, one JSON answer per line on standard output; the log goes to standard error.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "drive/driver.h"
#include "storage/save/save_writer.h"

int main(int argc, char** argv) {
  app::HostConfig config;
  auto parsed = app::ParseOptions(argc, argv, /*driver=*/true, &config.options);
  if (!parsed.run) {
    std::fprintf(parsed.status ? stderr : stdout, "%s\n", parsed.message.c_str());
    return parsed.status;
  }
  if (const long limit = config.options.killAfterSaves; limit > 0)
    SaveWriter::SetAfterSave([limit, saved = 0L]() mutable {
      if (++saved >= limit) std::raise(SIGKILL);
    });
  std::string error;
  int status = 0;
  auto driver = drive::Driver::Create(config, &error, &status);
  if (!driver) {
    std::fprintf(stderr, "velmora-drive: %s\n", error.c_str());
    return status;
  }
  std::string line;
  while (!driver->quit() && std::getline(std::cin, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::cout << driver->Handle(line) << '\n' << std::flush;
  }
  // The end of input is as closing the window.
  driver->Quit();
  return 0;
}
