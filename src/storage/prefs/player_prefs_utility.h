// Lists and dictionaries kept in single preference keys: the Base64 text of a self-describing
// serialisation that keeps each value's kind (text, integer, boolean). A stored value that does not
// decode reads as an empty collection.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class PlayerPrefsUtility {
 public:
  using Value = std::variant<std::string, long long, bool>;
  using List = std::vector<std::string>;
  using Dict = std::map<std::string, Value>;

  static void SaveList(const std::string& key, const List& value);
  static void SaveDict(const std::string& key, const Dict& value);
  static List LoadList(const std::string& key);
  static Dict LoadDict(const std::string& key);

  static std::string Serialize(const List& list);
  static std::string Serialize(const Dict& dict);
  static std::optional<List> DeserializeList(const std::string& text);
  static std::optional<Dict> DeserializeDict(const std::string& text);
};
