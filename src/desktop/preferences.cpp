/*
 * Keeps string preferences in a sorted map that is loaded once, on construction, and written back
 * as a whole. Changes set dirty_, and Flush, which the destructor also calls, does nothing without
 * it.
 */
#include "desktop/preferences.h"

#include <nlohmann/json.hpp>

#include "desktop/atomic_file.h"
#include "engine/core/log.h"

namespace desk {

FilePreferences::FilePreferences(std::filesystem::path file) : file_(std::move(file)) {
  Load();
}

FilePreferences::~FilePreferences() {
  Flush();
}

void FilePreferences::Load() {
  std::string text;
  if (!ReadWholeFile(file_, &text)) return;
  // With exceptions off, bad JSON yields a discarded value, which is not an object and so takes
  // the damaged path below.
  auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_object()) {
    bool allStrings = true;
    for (auto& [k, v] : json.items()) {
      if (!v.is_string()) {
        allStrings = false;
        break;
      }
      values_[k] = v.get<std::string>();
    }
    if (allStrings) return;
    // Drops what was read before the bad entry: {"a":"x","b":1} has already stored "a" when "b"
    // fails.
    values_.clear();
  }
  // Keep the damaged file for a look later; the next flush writes a fresh one.
  std::error_code ec;
  std::filesystem::rename(file_, file_.string() + ".damaged", ec);
  eng::LogWarning("preferences in " + file_.string() + " are damaged; starting without them");
}

std::optional<std::string> FilePreferences::Get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void FilePreferences::Set(const std::string& key, std::string value) {
  // try_emplace gets a copy, so value can still be compared and moved below. Setting an equal
  // value leaves dirty_ alone and causes no write.
  auto [it, added] = values_.try_emplace(key, value);
  if (!added) {
    if (it->second == value) return;
    it->second = std::move(value);
  }
  dirty_ = true;
}

void FilePreferences::Delete(const std::string& key) {
  if (values_.erase(key)) dirty_ = true;
}

void FilePreferences::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

bool FilePreferences::Has(const std::string& key) const {
  return values_.count(key) != 0;
}

void FilePreferences::Flush() {
  // dirty_ is cleared only by a successful write, so after a failure the next flush tries again.
  if (!dirty_) return;
  nlohmann::json json = nlohmann::json::object();
  for (auto& [k, v] : values_) json[k] = v;
  std::string error;
  // Invalid UTF-8 in a value is replaced rather than failing the whole write.
  if (WriteFileAtomically(file_, json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace),
                          &error))
    dirty_ = false;
  else
    eng::LogError("preferences not saved: " + error);
}

}  // namespace desk
