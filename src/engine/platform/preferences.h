// Key-value preference storage. Writes land in memory at once; the store is written to disk
// atomically when flushed (on request, on going to the background and at exit).
#pragma once

#include <optional>
#include <string>

namespace eng {

class Preferences {
 public:
  virtual ~Preferences() = default;
  virtual std::optional<std::string> Get(const std::string& key) const = 0;
  virtual void Set(const std::string& key, std::string value) = 0;
  virtual void Delete(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  virtual bool Has(const std::string& key) const = 0;
  virtual void Flush() = 0;
};

}  // namespace eng
