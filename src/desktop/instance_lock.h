// One game per data directory: two games on the same saves would overwrite each other's files.
// The lock is an advisory lock on a file in the directory, released when the process ends.
#pragma once

#include <filesystem>
#include <string>

namespace desk {

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // False with a message for the player when another game holds the directory or it cannot be
  // locked.
  bool Acquire(const std::filesystem::path& dataDir, std::string* message);

 private:
  int fd_ = -1;
};

}  // namespace desk
