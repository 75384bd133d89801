/*
 * Takes an exclusive flock on a file in the data directory and keeps it by holding the descriptor
 * in fd_; closing the descriptor gives it up.
 */
#include "desktop/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace desk {

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) close(fd_);
}

bool InstanceLock::Acquire(const std::filesystem::path& dataDir, std::string* message) {
  const auto file = dataDir / ".lock";
  int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    *message = "cannot use the data directory " + dataDir.string() + ": " + std::strerror(errno);
    return false;
  }
  // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    *message =
        held ? "Velmora is already running on " + dataDir.string() +
                   "; close it first, or start this one with another --data-dir"
             : "cannot lock the data directory " + dataDir.string() + ": " + std::strerror(errno);
    close(fd);
    return false;
  }
  // Reached after the new lock is held, so a failed call keeps any earlier one.
  if (fd_ >= 0) close(fd_);
  fd_ = fd;
  return true;
}

}  // namespace desk
