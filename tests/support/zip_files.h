// Zip archives made in tests, as the resource build or the content server makes them: bundles,
// cache files, uploaded saves, and hostile ones.
#pragma once

#include <unistd.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/data_dir.h"

namespace vtest {

// Entry names and their bytes, in the order they go into the archive.
using ZipEntries = std::vector<std::pair<std::string, std::string>>;

// Writes the archive at `file`, making its folder; returns `file`.
inline std::filesystem::path WriteZip(const std::filesystem::path& file,
                                      const ZipEntries& entries) {
  std::filesystem::create_directories(file.parent_path());
  int err = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  for (const auto& [name, data] : entries) {
    // The archive frees its copy when it is closed.
    void* copy = std::malloc(data.size() + 1);
    // NOLINTNEXTLINE(bugprone-not-null-terminated-result): the archive takes bytes, not a C string
    std::memcpy(copy, data.data(), data.size());
    zip_file_add(z, name.c_str(), zip_source_buffer(z, copy, data.size(), 1), ZIP_FL_OVERWRITE);
  }
  zip_close(z);
  return file;
}

// The archive's bytes, as a server would answer them.
inline std::string ZipBytes(const ZipEntries& entries) {
  const auto tmp =
      std::filesystem::temp_directory_path() / ("velmora-zip-" + std::to_string(::getpid()));
  std::string bytes = ReadFile(WriteZip(tmp, entries));
  std::filesystem::remove(tmp);
  return bytes;
}

}  // namespace vtest
