/*
 * Parses a JSON clip table into a read-only ClipSet and finds its states by name. ReadClipSet
 * walks states, tracks and keys, passing each key to ReadKey, which checks the value against the
 * track's property. The first fault it reports ends the parse with a null result and a message, so
 * a caller gets no partial set.
 */
#include "engine/render/clip.h"

#include <fmt/format.h>
#include <algorithm>
#include <nlohmann/json.hpp>

namespace eng {
namespace {

using nlohmann::json;

struct PropertyName {
  std::string_view name;
  ClipProperty property;
};
// The exact spellings accepted in a track's "property"; one that is not listed here fails the
// whole table.
constexpr PropertyName kProperties[] = {
    {"position", ClipProperty::Position}, {"rotation", ClipProperty::Rotation},
    {"scale", ClipProperty::Scale},       {"alpha", ClipProperty::Alpha},
    {"sprite", ClipProperty::Sprite},     {"label", ClipProperty::Label},
    {"active", ClipProperty::Active},
};

// Fills the one field of `out` that suits the property; for numbers, `size` records how many were
// given. An unsuitable value breaks out of the switch to the shared error below. `out.time` may
// already be set on failure, so the caller must discard the key.
bool ReadKey(const json& k, ClipProperty p, ClipKey& out, std::string& why) {
  if (!k.is_array() || k.size() != 2 || !k[0].is_number()) {
    why = "a key is [time, value]";
    return false;
  }
  out.time = k[0].get<float>();
  const json& v = k[1];
  switch (p) {
    case ClipProperty::Rotation:
    case ClipProperty::Alpha:
      if (!v.is_number()) break;
      out.value[0] = v.get<float>();
      out.size = 1;
      return true;
    case ClipProperty::Position:
    case ClipProperty::Scale:
      if (!v.is_array() || v.size() < 2 || v.size() > 3 ||
          !std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); }))
        break;
      for (size_t i = 0; i < v.size(); ++i) out.value[i] = v[i].get<float>();
      out.size = static_cast<int>(v.size());
      return true;
    case ClipProperty::Sprite:
    case ClipProperty::Label:
      if (!v.is_string()) break;
      out.text = v.get<std::string>();
      return true;
    case ClipProperty::Active:
      if (!v.is_boolean()) break;
      out.flag = v.get<bool>();
      return true;
  }
  why = "a key's value does not suit the property";
  return false;
}

}  // namespace

// The pointer refers into `states`, so it lasts only as long as the set does. An unknown name
// gives null.
const ClipState* ClipSet::Find(std::string_view name) const {
  for (auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

std::shared_ptr<const ClipSet> ReadClipSet(std::string_view text, std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<const ClipSet> {
    if (error) *error = why;
    return nullptr;
  };
  // The last argument turns parse exceptions off; bad text yields a discarded value instead,
  // tested next.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) return fail("not JSON");
  if (!j.is_object() || !j.contains("states") || !j["states"].is_object())
    return fail("a clip table needs \"states\"");
  auto set = std::make_shared<ClipSet>();
  for (auto& [name, s] : j["states"].items()) {
    if (!s.is_object()) return fail("state " + name + " is not an object");
    ClipState state;
    state.name = name;
    state.loop = s.value("loop", false);
    float last = 0;
    // A state without tracks is accepted and has length 0 unless it gives its own.
    const json tracks = s.value("tracks", json::array());
    if (!tracks.is_array()) return fail("state " + name + ": tracks is not a list");
    for (size_t t = 0; t < tracks.size(); ++t) {
      const json& tr = tracks[t];
      std::string where = "state " + name + ", track " + std::to_string(t);
      if (!tr.is_object() || !tr.contains("property") || !tr["property"].is_string())
        return fail(where + ": needs a property");
      ClipTrack track;
      track.path = tr.value("path", std::string());
      auto prop = tr["property"].get<std::string>();
      auto it = std::find_if(std::begin(kProperties), std::end(kProperties),
                             [&](auto& p) { return p.name == prop; });
      if (it == std::end(kProperties))
        return fail(fmt::format("{}: unknown property {}", where, prop));
      track.property = it->property;
      if (!tr.contains("keys") || !tr["keys"].is_array() || tr["keys"].empty())
        return fail(where + ": needs keys");
      for (auto& k : tr["keys"]) {
        ClipKey key;
        std::string why;
        if (!ReadKey(k, track.property, key, why)) return fail(fmt::format("{}: {}", where, why));
        last = std::max(last, key.time);
        track.keys.push_back(std::move(key));
      }
      // Keys may be written in any order. Those with equal times keep their written order, which
      // an unstable sort would not ensure.
      std::stable_sort(track.keys.begin(), track.keys.end(),
                       [](auto& a, auto& b) { return a.time < b.time; });
      state.tracks.push_back(std::move(track));
    }
    // Without a numeric "length", the latest key of all the state's tracks decides: tracks ending
    // at 0.5 and 1.2 give 1.2. A given length is used as it is, even when keys lie beyond it.
    state.length =
        s.contains("length") && s["length"].is_number() ? s["length"].get<float>() : last;
    set->states.push_back(std::move(state));
  }
  return set;
}

}  // namespace eng
