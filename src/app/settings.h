// The game's settings: hosts, server kind, keys, links, tokens and the item table. The shipped
// settings (settings.toml among the resources) say which settings exist; a player's file given
// with --settings is laid over them and may only change settings that exist, keeping their type.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/json.h"

namespace app {

struct SettingsResult {
  bool ok = false;
  eng::JsonValue settings;  // an object; tables are objects, in file order
  std::string error;        // one line naming the file, the line or the setting
};

// `shipped` may be missing (no settings shipped yet): then the overlay is taken as it stands.
SettingsResult LoadSettings(const std::filesystem::path& shipped,
                            const std::filesystem::path& overlay);

}  // namespace app
