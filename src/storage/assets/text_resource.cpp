/*
 * Maps a resource path to the first matching file and reads it whole.
 */
#include "storage/assets/text_resource.h"

#include <fstream>
#include <sstream>

#include "engine/core/engine.h"

namespace fs = std::filesystem;

namespace text_resource {
std::optional<fs::path> Locate(std::string_view path) {
  // Refuses ".." anywhere, even inside a name like "a..b".
  if (path.empty() || path.find("..") != std::string_view::npos) return std::nullopt;
  const fs::path base = eng::Engine::Current().platform().folders.resources / std::string(path);
  std::error_code ec;
  // With both Quest.json and Quest.txt present, "Quest" finds the .json file.
  for (const char* ext : {".json", ".txt", ""}) {
    fs::path candidate = base;
    candidate += ext;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Load(std::string_view path) {
  auto file = Locate(path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  // Drops a UTF-8 byte order mark, so that parsers see the text's first real character.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return text;
}
}  // namespace text_resource
