// One save file's values in memory: text keys to text values, kept in the order they were first
// set, since the file lists them in that order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class SaveTable {
 public:
  void Set(std::string_view key, std::string value);
  const std::string* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  bool Remove(std::string_view key);
  void Clear();
  size_t size() const { return index_.size(); }
  std::vector<std::string> Keys() const;
  // The pairs in order; removed keys leave no gap.
  std::vector<std::pair<std::string, std::string>> Pairs() const;

 private:
  struct Entry {
    std::string key, value;
    bool removed = false;
  };
  void Compact();
  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> index_;
  size_t removed_ = 0;
};

// How typed values are written as text, the same under every locale.
namespace save_text {
std::string FromInt(long long v);
std::string FromFloat(float v);  // general form, at most 7 significant digits
std::string FromBool(bool v);    // "True" / "False"
// Unparsable text reads as 0, as the game has always done.
int ToInt(std::string_view text);
float ToFloat(std::string_view text);
// "True"/"False" in any letter case with white space around; anything else is no answer.
std::optional<bool> ToBool(std::string_view text);
}  // namespace save_text
