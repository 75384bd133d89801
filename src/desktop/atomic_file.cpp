/*
 * Replaces files whole and reads them whole. A write that fails after creating its temporary file
 * removes it again, so only the final rename touches the old file.
 */
#include "desktop/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace desk {
namespace {

// Reads errno, so it has to run before close or unlink, which may change it.
bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         std::string* error) {
  const std::filesystem::path dir = file.parent_path().empty() ? "." : file.parent_path();
  // The same directory keeps the rename within one file system, where it is atomic. mkstemp fills
  // in the X's in place, so tmpl then holds the real name.
  std::string tmpl = (dir / ("." + file.filename().string() + ".XXXXXX")).string();
  int fd = mkstemp(tmpl.data());
  if (fd < 0) return Fail(error, "cannot create a file in " + dir.string());
  const char* p = contents.data();
  size_t left = contents.size();
  while (left > 0) {
    ssize_t n = write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Fail(error, "cannot write " + tmpl);
      close(fd);
      unlink(tmpl.c_str());
      return false;
    }
    // write may take only part of the data, so the loop goes on from where it stopped.
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (fsync(fd) != 0 || close(fd) != 0) {
    Fail(error, "cannot sync " + tmpl);
    unlink(tmpl.c_str());
    return false;
  }
  if (rename(tmpl.c_str(), file.c_str()) != 0) {
    Fail(error, "cannot replace " + file.string());
    unlink(tmpl.c_str());
    return false;
  }
  // The rename itself only lasts once the directory is synced.
  int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    fsync(dfd);
    close(dfd);
  }
  return true;
}

bool ReadWholeFile(const std::filesystem::path& file, std::string* contents) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  // An empty file sets failbit on s, not on in, so it still reads as true with an empty string.
  s << in.rdbuf();
  *contents = std::move(s).str();
  return !in.bad();
}

}  // namespace desk
