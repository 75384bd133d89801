// Unpacks an archive into a folder, refusing it whole when it is damaged, when an entry's name
// would land outside the folder, or when it is larger than a bound. Nothing is written unless every
// entry has been read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct UnzipLimits {
  uint64_t maxEntryBytes = 256ull << 20;
  uint64_t maxTotalBytes = 1ull << 30;
  int maxEntries = 10000;
};

// The relative paths written; empty with `error` set when the archive was refused.
std::vector<std::filesystem::path> SafeUnzip(const std::filesystem::path& archive,
                                             const std::filesystem::path& into, std::string& error,
                                             const UnzipLimits& limits = {});
// A name that may be joined to a folder: relative, no "..", no empty or dot parts.
bool IsSafeRelativePath(const std::string& name);
