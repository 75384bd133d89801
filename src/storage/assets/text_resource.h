// Read-only text resources by path, relative to the built resources: "infos/Quest" is the file
// infos/Quest.json (or .txt, or the path as it stands).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace text_resource {
std::optional<std::filesystem::path> Locate(std::string_view path);
std::optional<std::string> Load(std::string_view path);
}  // namespace text_resource
