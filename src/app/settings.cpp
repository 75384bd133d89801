/*
 * Reads TOML into ordered JSON, lays the player's file over the shipped one and passes the result
 * on as an eng::JsonValue. ParseToml reads a file through ToJson, Overlay merges two trees under
 * the rule that names and kinds come from the base, and LoadSettings runs these in turn. An error
 * travels up as one string, and the first one ends the load with `ok` still false.
 */
#include "app/settings.h"

#include <toml++/toml.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

namespace app {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const toml::node& node) {
  if (auto* t = node.as_table()) {
    // toml++ keeps a table sorted by key; the game's tables depend on the order in the file.
    std::vector<std::pair<const toml::key*, const toml::node*>> members;
    for (auto& [k, v] : *t) members.emplace_back(&k, &v);
    // Line first, then column, so members of an inline table keep their order too: { y = 1, x = 2
    // } stays y, x.
    std::stable_sort(members.begin(), members.end(), [](auto& a, auto& b) {
      auto pa = a.first->source().begin, pb = b.first->source().begin;
      return pa.line != pb.line ? pa.line < pb.line : pa.column < pb.column;
    });
    // ordered_json keeps the order of insertion, so filling it from the sorted list is enough.
    Json out = Json::object();
    for (auto& [k, v] : members) out[std::string(k->str())] = ToJson(*v);
    return out;
  }
  if (auto* a = node.as_array()) {
    Json out = Json::array();
    for (auto& v : *a) out.push_back(ToJson(v));
    return out;
  }
  if (auto* s = node.as_string()) return s->get();
  if (auto* i = node.as_integer()) return i->get();
  if (auto* f = node.as_floating_point()) return f->get();
  if (auto* b = node.as_boolean()) return b->get();
  // Dates and times are kept as their TOML text.
  std::ostringstream text;
  // A date thus counts as a string in SameKind, and a quoted string may replace it.
  node.visit([&](auto&& v) { text << v; });
  return text.str();
}

const char* KindName(const Json& j) {
  if (j.is_object()) return "a table";
  if (j.is_array()) return "an array";
  if (j.is_string()) return "a string";
  if (j.is_boolean()) return "true or false";
  if (j.is_number()) return "a number";
  return "a value";
}

bool SameKind(const Json& a, const Json& b) {
  // `a` is the existing value and `b` the new one: 1.0 may be replaced by 1, but 1 not by 1.5.
  // Numbers are handled apart because type() tells integers and floats from each other.
  if (a.is_number() && b.is_number())
    return a.is_number_integer() == b.is_number_integer() ||
           a.is_number_float();  // 1 may stand for 1.0
  return a.type() == b.type();
}

// Lays `over` onto `base`; the first setting that does not fit is named in `error`.
bool Overlay(Json& base, const Json& over, const std::string& prefix, std::string* error) {
  for (auto& [key, value] : over.items()) {
    // Builds the dotted path for messages: prefix "shop" and key "price" give "shop.price", and at
    // the top level the key stands alone.
    const std::string name = prefix.empty() ? key : std::string(prefix).append(".").append(key);
    auto it = base.find(key);
    if (it == base.end()) {
      *error = "unknown setting '" + name + "'";
      return false;
    }
    if (!SameKind(*it, value)) {
      *error = "setting '" + name + "' must be " + KindName(*it) + ", not " + KindName(value);
      return false;
    }
    // Tables are merged key by key, so settings not mentioned keep their values; arrays and single
    // values are replaced whole.
    if (it->is_object()) {
      if (!Overlay(*it, value, name, error)) return false;
    } else {
      *it = value;
    }
  }
  return true;
}

// `out` is assigned only after the whole file has been parsed, so a failure leaves it as it was.
bool ParseToml(const std::filesystem::path& file, Json* out, std::string* error) {
  try {
    *out = ToJson(toml::parse_file(file.string()));
    return true;
  } catch (const toml::parse_error& e) {
    *error = file.string() + ":" + std::to_string(e.source().begin.line) + ": " +
             std::string(e.description());
    return false;
  }
}

}  // namespace

SettingsResult LoadSettings(const std::filesystem::path& shipped,
                            const std::filesystem::path& overlay) {
  SettingsResult r;
  Json base = Json::object();
  std::error_code ec;
  const bool haveShipped = !shipped.empty() && std::filesystem::is_regular_file(shipped, ec);
  // A missing shipped file is accepted, but one that is there and does not parse ends the load.
  if (haveShipped && !ParseToml(shipped, &base, &r.error)) return r;
  if (!overlay.empty()) {
    Json over;
    if (!ParseToml(overlay, &over, &r.error)) return r;
    if (!haveShipped) {
      base = std::move(over);
    } else if (std::string why; !Overlay(base, over, "", &why)) {
      r.error = overlay.string() + ": " + why;
      return r;
    }
  }
  // The merged tree crosses into the engine's JSON type as text.
  auto parsed = eng::JsonValue::Parse(base.dump());
  if (!parsed) {
    r.error = "settings could not be read back";
    return r;
  }
  r.settings = std::move(*parsed);
  r.ok = true;
  return r;
}

}  // namespace app
