// Clip data: named states, each a length, a loop flag and tracks of keyframes on child paths
// ("" is the player's own object, "Body/ArmL" a descendant). A track animates position,
// rotation, scale or alpha (linearly between keys) or sprite, label or active (each key holds
// until the next). The resource is JSON:
//   {"states": {"Default": {"length": 1.2, "loop": false, "tracks": [
//     {"path": "Lid", "property": "position", "keys": [[0, [0, 40]], [1.2, [0, 0]]]},
//     {"path": "Lid", "property": "sprite", "keys": [[0, "SpriteAtlas/Story/Eyes:lid_a"]]},
//     {"path": "Tear", "property": "active", "keys": [[0, false], [0.8, true]]}]}}}
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"

namespace eng {

enum class ClipProperty { Position, Rotation, Scale, Alpha, Sprite, Label, Active };

struct ClipKey {
  float time = 0;
  float value[3] = {0, 0, 0};
  int size = 0;       // how many of value[] the key gave
  std::string text;   // sprite reference or label
  bool flag = false;  // active
  mutable SpritePtr sprite;
  mutable bool resolved = false;
};

struct ClipTrack {
  std::string path;
  ClipProperty property = ClipProperty::Position;
  std::vector<ClipKey> keys;  // by time
};

struct ClipState {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<ClipTrack> tracks;
};

class ClipSet {
 public:
  std::vector<ClipState> states;
  const ClipState* Find(std::string_view name) const;
};

// Null with the reason (and the state and track) when the text is not such a table.
std::shared_ptr<const ClipSet> ReadClipSet(std::string_view json, std::string* error);

}  // namespace eng
