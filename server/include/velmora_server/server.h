// The local backend: the game's service endpoints, its time endpoint and its content server,
// run in-process by the game or alone by velmora-server.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace velmora_server {

struct Options {
  std::filesystem::path dataDir;
  std::string host = "127.0.0.1";
  int port = 0;
  // Empty: dataDir/world.toml, created from the shipped default when it is missing.
  std::filesystem::path worldFile;
  // Cache files, house-ad images and the scenario export archive, served under "/".
  std::filesystem::path contentDir;
  // Embedded, the server adopts a well-formed user key that it does not know.
  bool embedded = true;
  // Empty: the system clock.
  std::function<std::chrono::system_clock::time_point()> clock;
};

class Server {
 public:
  explicit Server(Options options);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Opens the data, loads the world and starts listening on its own thread; returns once
  // requests are answered. On failure returns false and describes it in *error.
  bool Start(std::string* error);
  int Port() const;
  std::string BaseUrl() const;
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace velmora_server
