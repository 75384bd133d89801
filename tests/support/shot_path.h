// Where the tests' pictures go: the folder VELMORA_SHOTS names, else the temp folder.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vtest {

// The path of the picture `file` there, its folder made.
inline std::filesystem::path ShotPath(const std::string& file) {
  const char* dir = std::getenv("VELMORA_SHOTS");
  auto path = std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path()) / file;
  std::filesystem::create_directories(path.parent_path());
  return path;
}

}  // namespace vtest
