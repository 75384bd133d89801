/*
 * Turns a figure's two JSON tables, the sprite set and the clips, into a Rig that can be shared.
 * Load reads the set first, because it names the atlas and the clip file and gives the rest pose
 * that ReadClips builds on. ReadClips bakes the eased curves into closely spaced keys and fills in
 * rest values for what a clip leaves out. A finished rig is cached by name for the current engine.
 */
#include "home/minichara/figure_rig.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace figure_rig {
namespace {

// The longest gap between baked keys, in seconds; a larger step follows the eased curves less
// closely.
constexpr float kSampleStep = 1.0f / 30.0f;

float EaseOf(const std::string& name, float t) {
  constexpr float kPi = 3.14159265f;
  if (name == "in") return 1 - std::cos(t * kPi / 2);
  if (name == "out") return std::sin(t * kPi / 2);
  if (name == "inout") return -(std::cos(kPi * t) - 1) / 2;
  return t;
}

struct Key {
  float t = 0, v = 0;
  std::string ease;
};

// One property of one track, evaluated as the art means it: eased between the keys that carry
// it, held before the first and after the last.
float Evaluate(const std::vector<Key>& keys, float t) {
  // The list must not be empty and must be in time order. With keys 0 at 0 s ("in") and 10 at 1 s,
  // the time 0.5 gives about 2.9. The ease comes from the key that a span starts at.
  if (t <= keys.front().t) return keys.front().v;
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const Key& a = keys[i];
    const Key& b = keys[i + 1];
    if (t <= b.t) {
      const float span = b.t - a.t;
      const float f = span <= 0 ? 1 : (t - a.t) / span;
      return a.v + (b.v - a.v) * EaseOf(a.ease, f);
    }
  }
  return keys.back().v;
}

// Keys that lack the property are left out, so it eases straight across them: with x at 0 s and 2
// s and only y at 1 s, x has a single span of 2 s. The order of the track is kept.
std::vector<Key> KeysOf(const eng::JsonValue& track, const char* prop) {
  std::vector<Key> keys;
  for (size_t i = 0; i < track.Count(); ++i) {
    const eng::JsonValue& k = track[i];
    if (!k.Has(prop)) continue;
    keys.push_back({static_cast<float>(k["t"].ToDouble()), static_cast<float>(k[prop].ToDouble()),
                    k["ease"].ToString()});
  }
  return keys;
}

// Times at which to sample: every key, and a steady step between.
std::vector<float> SampleTimes(float length, const std::vector<const std::vector<Key>*>& props) {
  // The set sorts the times and drops equal ones. A length of 0.05 with a key at 0.04 gives 0,
  // 0.033, 0.04 and 0.05.
  std::set<float> times;
  for (float t = 0; t < length; t += kSampleStep) times.insert(t);
  // Added by itself because the steps stop short of the end; it also gives a clip of zero length
  // its one sample.
  times.insert(length);
  for (auto* p : props)
    for (const Key& k : *p) times.insert(std::clamp(k.t, 0.0f, length));
  return {times.begin(), times.end()};
}

eng::ClipKey Key2(float t, float x, float y) {
  eng::ClipKey k;
  k.time = t;
  k.value[0] = x;
  k.value[1] = y;
  k.size = 2;
  return k;
}

eng::ClipKey Key1(float t, float v) {
  eng::ClipKey k;
  k.time = t;
  k.value[0] = v;
  k.size = 1;
  return k;
}

}  // namespace

// Appends to the lists in `out`, so it expects a fresh Rig. On failure `out` is untouched and the
// reason goes to `error`, which may be null.
bool ReadSet(const eng::JsonValue& table, Rig& out, std::string* error) {
  if (!table.IsObject() || !table["nodes"].IsArray()) {
    if (error) *error = "not a sprite set table";
    return false;
  }
  out.atlas = table["atlas"].ToString();
  out.clipsPath = table["clips"].ToString();
  for (const auto& [cat, labels] : table["categories"].Members())
    for (const eng::JsonValue& l : labels.Elements()) out.categories[cat].push_back(l.ToString());
  for (const eng::JsonValue& n : table["nodes"].Elements()) {
    Node node{n["path"].ToString(),
              n["sprite"].ToString(),
              static_cast<float>(n["x"].ToDouble()),
              static_cast<float>(n["y"].ToDouble()),
              static_cast<int>(n["order"].ToInt()),
              n.Has("alpha") ? static_cast<float>(n["alpha"].ToDouble()) : 1.0f,
              ""};
    // Needs the categories read above. A sprite name that is also a category makes the part
    // switchable by label; otherwise the category stays empty and the name is a plain sprite.
    if (out.categories.count(node.sprite)) node.category = node.sprite;
    out.nodes.push_back(std::move(node));
  }
  out.faceNode = table["face"]["node"].ToString();
  for (const eng::JsonValue& o : table["face"]["orders"].Elements())
    out.faceOrders.push_back(static_cast<int>(o.ToInt()));
  return true;
}

// Works in two passes: the first finds what any clip moves, the second builds the states. The
// nodes must already be read, and rig.nodes must not change meanwhile, as byPath points into it.
bool ReadClips(const eng::JsonValue& clips, Rig& rig, std::string* error) {
  if (!clips.IsObject()) {
    if (error) *error = "not a clip table";
    return false;
  }
  std::map<std::string, const Node*> byPath;
  for (const Node& n : rig.nodes) byPath[n.path] = &n;
  // Which properties of which parts any clip moves: those get their rest value everywhere else.
  std::set<std::pair<std::string, int>> moved;
  for (const auto& [name, clip] : clips.Members())
    for (const auto& [path, track] : clip["tracks"].Members()) {
      // Paths without a node are dropped here too, so each path in `moved` can be looked up in
      // byPath later.
      if (!byPath.count(path)) continue;
      for (size_t i = 0; i < track.Count(); ++i) {
        const eng::JsonValue& k = track[i];
        // The numbers stand for position 0, rotation 1, scale 2, alpha 3 and label 4, and the
        // switch below must agree with them.
        if (k.Has("x") || k.Has("y")) moved.insert({path, 0});
        if (k.Has("rot")) moved.insert({path, 1});
        if (k.Has("sx") || k.Has("sy")) moved.insert({path, 2});
        if (k.Has("alpha")) moved.insert({path, 3});
        if (k.Has("label")) moved.insert({path, 4});
      }
    }
  auto set = std::make_shared<eng::ClipSet>();
  for (const auto& [name, clip] : clips.Members()) {
    eng::ClipState state;
    state.name = name;
    state.length = static_cast<float>(clip["length"].ToDouble());
    state.loop = clip["loop"].ToBool();
    std::set<std::pair<std::string, int>> done;
    for (const auto& [path, track] : clip["tracks"].Members()) {
      auto it = byPath.find(path);
      if (it == byPath.end()) continue;  // a part this stage does not have
      const Node& node = *it->second;
      auto xs = KeysOf(track, "x"), ys = KeysOf(track, "y");
      if (!xs.empty() || !ys.empty()) {
        eng::ClipTrack t{path, eng::ClipProperty::Position, {}};
        // Position keys are offsets from the rest place: a node at x 40 with a key of -5 is put at
        // 35. An axis without keys stays at rest.
        for (float s : SampleTimes(state.length, {&xs, &ys}))
          t.keys.push_back(Key2(s, node.x + (xs.empty() ? 0 : Evaluate(xs, s)),
                                node.y + (ys.empty() ? 0 : Evaluate(ys, s))));
        state.tracks.push_back(std::move(t));
        done.insert({path, 0});
      }
      auto rot = KeysOf(track, "rot");
      if (!rot.empty()) {
        eng::ClipTrack t{path, eng::ClipProperty::Rotation, {}};
        for (float s : SampleTimes(state.length, {&rot}))
          t.keys.push_back(Key1(s, Evaluate(rot, s)));
        state.tracks.push_back(std::move(t));
        done.insert({path, 1});
      }
      auto sx = KeysOf(track, "sx"), sy = KeysOf(track, "sy");
      if (!sx.empty() || !sy.empty()) {
        eng::ClipTrack t{path, eng::ClipProperty::Scale, {}};
        // Scale is taken as it stands, not relative to the node, and an axis without keys is 1.
        for (float s : SampleTimes(state.length, {&sx, &sy}))
          t.keys.push_back(
              Key2(s, sx.empty() ? 1 : Evaluate(sx, s), sy.empty() ? 1 : Evaluate(sy, s)));
        state.tracks.push_back(std::move(t));
        done.insert({path, 2});
      }
      auto alpha = KeysOf(track, "alpha");
      if (!alpha.empty()) {
        eng::ClipTrack t{path, eng::ClipProperty::Alpha, {}};
        for (float s : SampleTimes(state.length, {&alpha}))
          t.keys.push_back(Key1(s, Evaluate(alpha, s)));
        state.tracks.push_back(std::move(t));
        done.insert({path, 3});
      }
      eng::ClipTrack labels{path, eng::ClipProperty::Label, {}};
      // Labels are names and cannot be blended, so their keys are copied at their own times
      // instead of being sampled.
      for (size_t i = 0; i < track.Count(); ++i)
        if (track[i].Has("label")) {
          eng::ClipKey k;
          k.time = static_cast<float>(track[i]["t"].ToDouble());
          k.text = track[i]["label"].ToString();
          labels.keys.push_back(std::move(k));
        }
      if (!labels.keys.empty()) {
        state.tracks.push_back(std::move(labels));
        done.insert({path, 4});
      }
    }
    // If one clip turns an arm and another never mentions it, the second gets a single key of
    // rotation 0. Each clip thus sets every known part that any clip moves, whatever was played
    // before it.
    for (const auto& [path, prop] : moved) {
      if (done.count({path, prop})) continue;
      const Node& node = *byPath[path];
      eng::ClipTrack t{path, eng::ClipProperty::Position, {}};
      switch (prop) {
        case 0:
          t.keys.push_back(Key2(0, node.x, node.y));
          break;
        case 1:
          t.property = eng::ClipProperty::Rotation;
          t.keys.push_back(Key1(0, 0));
          break;
        case 2:
          t.property = eng::ClipProperty::Scale;
          t.keys.push_back(Key2(0, 1, 1));
          break;
        case 3:
          t.property = eng::ClipProperty::Alpha;
          t.keys.push_back(Key1(0, node.alpha));
          break;
        default: {
          t.property = eng::ClipProperty::Label;
          eng::ClipKey k;
          auto labels = rig.categories.find(node.category);
          // A switchable part rests on the first label of its category. front() is valid because
          // ReadSet creates a category only when it adds a label to it.
          k.text = labels != rig.categories.end() ? labels->second.front() : node.sprite;
          t.keys.push_back(std::move(k));
        }
      }
      state.tracks.push_back(std::move(t));
    }
    std::vector<FaceEvent> faces;
    for (const eng::JsonValue& f : clip["faces"].Elements())
      faces.push_back({static_cast<float>(f["t"].ToDouble()), f["face"].ToString()});
    // A clip without face events gets no entry, so readers of rig.faces must allow for a missing
    // name.
    if (!faces.empty()) rig.faces[name] = std::move(faces);
    set->states.push_back(std::move(state));
  }
  rig.clips = std::move(set);
  return true;
}

namespace {

struct RigCache {
  std::map<std::string, std::shared_ptr<const Rig>> rigs;
};

// Empty only when the text cannot be loaded; a table of the wrong shape is turned down by ReadSet
// or ReadClips.
std::optional<eng::JsonValue> LoadJson(const std::string& path) {
  auto text = eng::Assets::Current().LoadText(path);
  if (!text) return std::nullopt;
  return eng::JsonValue::Parse(*text);
}

}  // namespace

std::shared_ptr<const Rig> Load(const std::string& name) {
  auto& cache = eng::Engine::Current().Global<RigCache>().rigs;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  auto rig = std::make_shared<Rig>();
  rig->name = name;
  // Stays as it is when a file is missing, and is replaced when a reader turns the table down, so
  // one message serves both cases.
  std::string why = "not found";
  auto table = LoadJson("Psb/" + name + ".set.json");
  if (!table || !ReadSet(*table, *rig, &why)) {
    eng::Complain("Psb/" + name + ": " + why);
    return nullptr;
  }
  auto atlas = eng::Assets::Current().LoadAtlas(rig->atlas);
  if (!atlas) {
    eng::Complain(rig->atlas + ": atlas not found");
    return nullptr;
  }
  auto sprites = std::make_shared<eng::SpriteSet>("Psb/" + name);
  // Labels that the atlas lacks are left out without failing the load.
  for (const auto& [cat, labels] : rig->categories)
    for (const std::string& label : labels)
      if (auto s = atlas->GetSprite(label)) sprites->Add(cat, label, s);
  // Parts without a category are filed under the empty category by their sprite name.
  for (const Node& n : rig->nodes)
    if (n.category.empty())
      if (auto s = atlas->GetSprite(n.sprite)) sprites->Add("", n.sprite, s);
  rig->sprites = sprites;
  auto clips = LoadJson(rig->clipsPath);
  if (!clips || !ReadClips(*clips, *rig, &why)) {
    eng::Complain(rig->clipsPath + ": " + why);
    return nullptr;
  }
  // Stored only after every step has worked, so a failed load is tried again at the next call and
  // not remembered as null.
  cache[name] = rig;
  return rig;
}

}  // namespace figure_rig
