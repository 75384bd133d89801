// JsonValue keeps its own small tree (copy on write); nlohmann's ordered_json only parses and
// writes text, so its header stays out of ours.
#include "engine/core/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <variant>

namespace eng {

// The content that copies of a JsonValue share, so it may be changed only after Set or Push has
// made sure that no other value holds it. `kind` tells which fields count. A number fills both `i`
// and `d`, and `integer` says that `i` is the exact one. A null value has no Node.
struct JsonValue::Node {
  Kind kind = Kind::Null;
  bool boolean = false;
  bool integer = false;
  int64_t i = 0;
  double d = 0;
  std::string s;
  std::vector<JsonValue> elements;
  std::vector<std::pair<std::string, JsonValue>> members;
};

namespace {
// Failed lookups return this by reference. It lives as long as the program, so chains such as
// v["a"]["b"] work even when "a" is missing.
const JsonValue& Null() {
  static const JsonValue null;
  return null;
}

JsonValue FromNlohmann(const nlohmann::ordered_json& j) {
  using V = nlohmann::ordered_json::value_t;
  switch (j.type()) {
    case V::boolean:
      return JsonValue(j.get<bool>());
    case V::number_integer:
      return JsonValue(j.get<int64_t>());
    case V::number_unsigned: {
      auto u = j.get<uint64_t>();
      // Whole numbers above INT64_MAX do not fit the integer field and become doubles, which keeps
      // their size but may lose the last digits.
      return u > uint64_t(INT64_MAX) ? JsonValue(double(u)) : JsonValue(int64_t(u));
    }
    case V::number_float:
      return JsonValue(j.get<double>());
    case V::string:
      return JsonValue(j.get<std::string>());
    case V::array: {
      auto a = JsonValue::Array();
      for (auto& e : j) a.Push(FromNlohmann(e));
      return a;
    }
    case V::object: {
      auto o = JsonValue::Object();
      // Set looks through the members already there on each call, so the cost of a large object
      // grows with the square of its key count.
      for (auto& [k, v] : j.items()) o.Set(k, FromNlohmann(v));
      return o;
    }
    default:
      return JsonValue();
  }
}

nlohmann::ordered_json ToNlohmann(const JsonValue& v) {
  switch (v.kind()) {
    case JsonValue::Kind::Null:
      return nullptr;
    case JsonValue::Kind::Bool:
      return v.ToBool();
    case JsonValue::Kind::Number:
      if (v.IsInteger()) return v.ToInt();
      return v.ToDouble();
    case JsonValue::Kind::String:
      return v.ToString();
    case JsonValue::Kind::Array: {
      auto a = nlohmann::ordered_json::array();
      for (auto& e : v.Elements()) a.push_back(ToNlohmann(e));
      return a;
    }
    case JsonValue::Kind::Object: {
      auto o = nlohmann::ordered_json::object();
      for (auto& [k, e] : v.Members()) o[k] = ToNlohmann(e);
      return o;
    }
  }
  return nullptr;
}

// Whole doubles below 1e15 are written without a point or exponent, so 5.0 gives "5". Others use
// the JSON writer's text, which is "null" for NaN and infinities.
std::string NumberText(double d) {
  if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
    return std::to_string(static_cast<int64_t>(d));
  return nlohmann::ordered_json(d).dump();
}
}  // namespace

JsonValue::JsonValue(bool b) : node_(std::make_shared<Node>()) {
  node_->kind = Kind::Bool;
  node_->boolean = b;
}
JsonValue::JsonValue(int v) : JsonValue(static_cast<int64_t>(v)) {}
JsonValue::JsonValue(int64_t v) : node_(std::make_shared<Node>()) {
  node_->kind = Kind::Number;
  node_->integer = true;
  node_->i = v;
  node_->d = static_cast<double>(v);
}
JsonValue::JsonValue(double v) : node_(std::make_shared<Node>()) {
  node_->kind = Kind::Number;
  node_->d = v;
  node_->i = std::isfinite(v) ? static_cast<int64_t>(v) : 0;
}
JsonValue::JsonValue(const char* s) : JsonValue(std::string(s ? s : "")) {}
JsonValue::JsonValue(std::string s) : node_(std::make_shared<Node>()) {
  node_->kind = Kind::String;
  node_->s = std::move(s);
}
JsonValue JsonValue::Array() {
  JsonValue v;
  // A default JsonValue has no Node, so an empty array needs one of its own to differ from null.
  v.node_ = std::make_shared<Node>();
  v.node_->kind = Kind::Array;
  return v;
}
JsonValue JsonValue::Object() {
  JsonValue v;
  v.node_ = std::make_shared<Node>();
  v.node_->kind = Kind::Object;
  return v;
}

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string* error) {
  try {
    return FromNlohmann(nlohmann::ordered_json::parse(text.begin(), text.end()));
  } catch (const nlohmann::json::parse_error& e) {
    if (error) {
      size_t upto = std::min<size_t>(e.byte ? e.byte - 1 : 0, text.size());
      size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + upto, '\n'));
      *error = "line " + std::to_string(line) + ": " + e.what();
    }
  } catch (const std::exception& e) {
    // Other exceptions also become a message and an empty result, so none derived from
    // std::exception leaves Parse.
    if (error) *error = e.what();
  }
  return std::nullopt;
}

std::string JsonValue::Dump(int indent) const {
  try {
    // Bytes that are not valid UTF-8 are written as the replacement character; the library's
    // default handler would throw on them. A negative indent puts everything on one line.
    return ToNlohmann(*this).dump(indent, ' ', false,
                                  nlohmann::ordered_json::error_handler_t::replace);
  } catch (const std::exception&) {
    return "null";
  }
}

JsonValue::Kind JsonValue::kind() const {
  return node_ ? node_->kind : Kind::Null;
}
bool JsonValue::IsInteger() const {
  // A double without a fraction counts too, so 2.0 is an integer here although its `integer` flag
  // is false.
  return IsNumber() &&
         (node_->integer || (std::isfinite(node_->d) && node_->d == std::floor(node_->d)));
}

// Searches the members in order. The reference points into this value's Node or to the shared
// null, so it must not be kept after this value is changed or destroyed.
const JsonValue& JsonValue::operator[](std::string_view key) const {
  if (!IsObject()) return Null();
  for (auto& [k, v] : node_->members)
    if (k == key) return v;
  return Null();
}
const JsonValue& JsonValue::operator[](size_t index) const {
  if (!IsArray() || index >= node_->elements.size()) return Null();
  return node_->elements[index];
}
bool JsonValue::Has(std::string_view key) const {
  if (!IsObject()) return false;
  for (auto& m : node_->members)
    if (m.first == key) return true;
  return false;
}
size_t JsonValue::Count() const {
  if (IsArray()) return node_->elements.size();
  if (IsObject()) return node_->members.size();
  return 0;
}
std::vector<std::string> JsonValue::Keys() const {
  std::vector<std::string> out;
  if (IsObject())
    for (auto& m : node_->members) out.push_back(m.first);
  return out;
}
// Returns a new list, so the caller can loop over it while changing this value. The values in it
// still share their Nodes with the originals until one side is changed.
std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const {
  return IsObject() ? node_->members : std::vector<std::pair<std::string, JsonValue>>{};
}
std::vector<JsonValue> JsonValue::Elements() const {
  return IsArray() ? node_->elements : std::vector<JsonValue>{};
}

std::string JsonValue::ToString() const {
  switch (kind()) {
    case Kind::String:
      return node_->s;
    case Kind::Bool:
      return node_->boolean ? "true" : "false";
    case Kind::Number:
      return node_->integer ? std::to_string(node_->i) : NumberText(node_->d);
    default:
      return "";
  }
}
int64_t JsonValue::ToInt() const {
  switch (kind()) {
    case Kind::Number:
      if (node_->integer) return node_->i;
      // Casting a double outside the int64_t range is undefined, so such values, NaN and
      // infinities give 0. Others lose their fraction towards zero: -2.7 gives -2.
      if (!std::isfinite(node_->d) || std::fabs(node_->d) > 9.2e18) return 0;
      return static_cast<int64_t>(node_->d);
    case Kind::Bool:
      return node_->boolean ? 1 : 0;
    case Kind::String: {
      // Tables sometimes carry numbers as text.
      char* end = nullptr;
      long long v = std::strtoll(node_->s.c_str(), &end, 10);
      // The whole text must be a number: "12" gives 12, while "12a", "3.5" and "" give 0.
      return end && *end == '\0' && !node_->s.empty() ? v : 0;
    }
    default:
      return 0;
  }
}
double JsonValue::ToDouble() const {
  switch (kind()) {
    case Kind::Number:
      return node_->integer ? static_cast<double>(node_->i) : node_->d;
    case Kind::Bool:
      return node_->boolean ? 1 : 0;
    case Kind::String: {
      char* end = nullptr;
      double v = std::strtod(node_->s.c_str(), &end);
      return end && *end == '\0' && !node_->s.empty() ? v : 0;
    }
    default:
      return 0;
  }
}
bool JsonValue::ToBool() const {
  switch (kind()) {
    case Kind::Bool:
      return node_->boolean;
    case Kind::Number:
      return ToDouble() != 0;
    case Kind::String:
      // Only these two spellings are true; the text "1" is false, although the number 1 is true.
      return node_->s == "true" || node_->s == "True";
    default:
      return false;
  }
}

JsonValue& JsonValue::Set(std::string key, JsonValue v) {
  // Anything but an object is dropped and replaced by an empty one, so building can start from a
  // default JsonValue.
  if (!IsObject()) *this = Object();
  // After b = a the count is 2, and the first Set on either gives that one its own Node. Only this
  // level is copied; nested values stay shared until they are changed themselves.
  if (node_.use_count() > 1) node_ = std::make_shared<Node>(*node_);  // copies stay unchanged
  for (auto& m : node_->members)
    if (m.first == key) {
      // A replaced value keeps the key's old place in the order.
      m.second = std::move(v);
      return *this;
    }
  node_->members.emplace_back(std::move(key), std::move(v));
  return *this;
}

JsonValue& JsonValue::Push(JsonValue v) {
  if (!IsArray()) *this = Array();
  // This also covers pushing an array into itself: `v` then shares the Node, so the count is above
  // 1 and the old content goes into a fresh Node without forming a cycle.
  if (node_.use_count() > 1) node_ = std::make_shared<Node>(*node_);
  node_->elements.push_back(std::move(v));
  return *this;
}

}  // namespace eng
