// Preferences kept in one JSON file of the data directory. Changes live in memory until a flush
// writes the whole file atomically; a file that does not parse is set aside and the game starts
// with no preferences rather than not at all.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/platform/preferences.h"

namespace desk {

class FilePreferences final : public eng::Preferences {
 public:
  explicit FilePreferences(std::filesystem::path file);
  ~FilePreferences() override;

  std::optional<std::string> Get(const std::string& key) const override;
  void Set(const std::string& key, std::string value) override;
  void Delete(const std::string& key) override;
  void DeleteAll() override;
  bool Has(const std::string& key) const override;
  // Writes the file if anything changed since the last flush.
  void Flush() override;

 private:
  void Load();
  std::filesystem::path file_;
  std::map<std::string, std::string> values_;
  bool dirty_ = false;
};

}  // namespace desk
