// For tests that start past the first download on a bare stage (no title, no content server):
// puts into a cache directory what the first start downloads, unpacked from the local server's
// archives as the download unpacks them, so that the endings find their music and pictures.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/json.h"
#include "storage/cache/safe_unzip.h"
#include "tests/support/data_dir.h"

// False (with `error`) when the built table or one of its archives is missing or refused.
inline bool UnpackDeliveredCacheFiles(const std::filesystem::path& resources,
                                      const std::filesystem::path& cache, std::string& error) {
  namespace fs = std::filesystem;
  auto table = eng::JsonValue::Parse(vtest::ReadFile(resources / "infos/CacheFiles.json"), &error);
  if (!table) {
    error = "no cache-file table among the built resources " + error;
    return false;
  }
  for (size_t n = 1; n <= table->Count(); ++n) {
    std::string path = (*table)[std::to_string(n)]["dlPath_Android"].ToString();
    while (!path.empty() && path.front() == '/') path.erase(0, 1);
    const fs::path staging = cache / ".unpacking";
    if (SafeUnzip(resources / "ServerContent" / path, staging, error).empty()) return false;
    std::error_code ec;
    for (auto& file : fs::recursive_directory_iterator(staging, ec))
      if (file.is_regular_file(ec)) fs::rename(file.path(), cache / file.path().filename(), ec);
    fs::remove_all(staging, ec);
  }
  return true;
}
