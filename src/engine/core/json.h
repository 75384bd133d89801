// A parsed JSON value: objects keep their key order, a missing key or index reads as null, and
// conversions never throw (null and mistyped values give 0, 0.0, false or "").
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class JsonValue {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  JsonValue() = default;
  JsonValue(std::nullptr_t) {}
  JsonValue(bool b);
  JsonValue(int v);
  JsonValue(int64_t v);
  JsonValue(double v);
  JsonValue(const char* s);
  JsonValue(std::string s);
  static JsonValue Array();
  static JsonValue Object();

  // Empty with the error (and its line) when the text does not parse.
  static std::optional<JsonValue> Parse(std::string_view text, std::string* error = nullptr);
  std::string Dump(int indent = -1) const;

  Kind kind() const;
  bool IsNull() const { return kind() == Kind::Null; }
  bool IsObject() const { return kind() == Kind::Object; }
  bool IsArray() const { return kind() == Kind::Array; }
  bool IsString() const { return kind() == Kind::String; }
  bool IsNumber() const { return kind() == Kind::Number; }
  bool IsBool() const { return kind() == Kind::Bool; }
  bool IsInteger() const;

  const JsonValue& operator[](std::string_view key) const;
  const JsonValue& operator[](size_t index) const;
  bool Has(std::string_view key) const;
  size_t Count() const;                   // elements of an array or members of an object, else 0
  std::vector<std::string> Keys() const;  // in document order
  std::vector<std::pair<std::string, JsonValue>> Members() const;
  std::vector<JsonValue> Elements() const;

  std::string ToString() const;  // a string's text; a number or bool as its text; else ""
  int64_t ToInt() const;
  double ToDouble() const;
  float ToFloat() const { return static_cast<float>(ToDouble()); }
  bool ToBool() const;

  // Building
  JsonValue& Set(std::string key, JsonValue v);  // replaces in place or appends
  JsonValue& Push(JsonValue v);

 private:
  struct Node;
  std::shared_ptr<Node> node_;
};

}  // namespace eng
