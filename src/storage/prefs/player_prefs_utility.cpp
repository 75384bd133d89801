/*
 * Stores a whole list or dictionary as one preference string and reads it back. Saving builds a
 * JSON document with a "type" and "items", then encodes it as Base64; loading goes through Open,
 * which undoes both steps and checks the type before the items are read. Each save replaces the
 * full collection under its key.
 */
#include "storage/prefs/player_prefs_utility.h"

#include "engine/core/engine.h"
#include "engine/core/json.h"
#include "storage/crypto/base64.h"

// The serialised form: {"type":"list","items":[...]} or
// {"type":"dict","items":[[key,{"s"|"i"|"b": value}], ...]}, as UTF-8 JSON under Base64.
namespace {
eng::Preferences& Prefs() {
  return *eng::Engine::Current().platform().preferences;
}

// The variant holds one kind, so one member is set: 5 becomes {"i":5} and true becomes {"b":true}.
eng::JsonValue Tagged(const PlayerPrefsUtility::Value& v) {
  eng::JsonValue o = eng::JsonValue::Object();
  if (auto* s = std::get_if<std::string>(&v)) o.Set("s", *s);
  if (auto* i = std::get_if<long long>(&v)) o.Set("i", static_cast<int64_t>(*i));
  if (auto* b = std::get_if<bool>(&v)) o.Set("b", *b);
  return o;
}

// Checks the outer shape only; the callers check the items. Asking for a "dict" in text saved as a
// "list" gives nothing.
std::optional<eng::JsonValue> Open(const std::string& text, std::string_view type) {
  auto bytes = base64::Decode(text);
  if (!bytes) return std::nullopt;
  auto json = eng::JsonValue::Parse(*bytes);
  if (!json || (*json)["type"].ToString() != type || !(*json)["items"].IsArray())
    return std::nullopt;
  return json;
}
}  // namespace

std::string PlayerPrefsUtility::Serialize(const List& list) {
  eng::JsonValue doc = eng::JsonValue::Object(), items = eng::JsonValue::Array();
  for (auto& s : list) items.Push(s);
  doc.Set("type", "list");
  doc.Set("items", items);
  return base64::Encode(doc.Dump());
}

std::string PlayerPrefsUtility::Serialize(const Dict& dict) {
  eng::JsonValue doc = eng::JsonValue::Object(), items = eng::JsonValue::Array();
  // The map hands out its keys sorted, so equal dictionaries are written in the same order.
  for (auto& [k, v] : dict) {
    eng::JsonValue pair = eng::JsonValue::Array();
    pair.Push(k);
    pair.Push(Tagged(v));
    items.Push(pair);
  }
  doc.Set("type", "dict");
  doc.Set("items", items);
  return base64::Encode(doc.Dump());
}

std::optional<PlayerPrefsUtility::List> PlayerPrefsUtility::DeserializeList(
    const std::string& text) {
  auto json = Open(text, "list");
  if (!json) return std::nullopt;
  List out;
  for (auto& e : (*json)["items"].Elements()) {
    // One item of the wrong kind refuses the whole list, so a caller never gets part of it.
    if (!e.IsString()) return std::nullopt;
    out.push_back(e.ToString());
  }
  return out;
}

std::optional<PlayerPrefsUtility::Dict> PlayerPrefsUtility::DeserializeDict(
    const std::string& text) {
  auto json = Open(text, "dict");
  if (!json) return std::nullopt;
  Dict out;
  for (auto& pair : (*json)["items"].Elements()) {
    const auto& v = pair[1];
    if (!pair[0].IsString()) return std::nullopt;
    // The tag whose value has the matching JSON type decides the kind, tried in the order s, i, b.
    // A key that appears twice keeps its last value.
    if (v["s"].IsString())
      out[pair[0].ToString()] = v["s"].ToString();
    else if (v["i"].IsNumber())
      out[pair[0].ToString()] = static_cast<long long>(v["i"].ToInt());
    else if (v["b"].IsBool())
      out[pair[0].ToString()] = v["b"].ToBool();
    else
      return std::nullopt;
  }
  return out;
}

void PlayerPrefsUtility::SaveList(const std::string& key, const List& value) {
  Prefs().Set(key, Serialize(value));
}
void PlayerPrefsUtility::SaveDict(const std::string& key, const Dict& value) {
  Prefs().Set(key, Serialize(value));
}
PlayerPrefsUtility::List PlayerPrefsUtility::LoadList(const std::string& key) {
  auto text = Prefs().Get(key);
  // A missing key and an undecodable text look the same to the caller.
  return text ? DeserializeList(*text).value_or(List{}) : List{};
}
PlayerPrefsUtility::Dict PlayerPrefsUtility::LoadDict(const std::string& key) {
  auto text = Prefs().Get(key);
  return text ? DeserializeDict(*text).value_or(Dict{}) : Dict{};
}
