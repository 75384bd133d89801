// Reads the mini character's drawings as the art ships them: a stage's sprite set "Psb/NAME"
// (parts, their joints, slots and face renderers) and its clip table "Psb/Clips/...", whose keys
// are offsets from the rest pose with eases per span. The clips become the engine's clip states
// here, in the loader: each property is sampled densely enough that linear playback follows the
// eases, and every part that any clip moves is given its rest value in the clips that leave it
// alone, so that switching clips never leaves a limb where the last one put it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/render/clip.h"
#include "engine/render/sprite_set.h"

namespace figure_rig {

struct Node {
  std::string path, sprite;
  float x = 0, y = 0;  // rest offset from the parent's joint, y up
  int order = 0;
  float alpha = 1;
  std::string category;  // the slot, empty for a fixed sprite
};

struct FaceEvent {
  float time = 0;
  std::string face;
};

struct Rig {
  std::string name, atlas, clipsPath;
  std::vector<Node> nodes;                                     // parents first
  std::map<std::string, std::vector<std::string>> categories;  // base label first
  std::string faceNode;
  std::vector<int> faceOrders;
  std::shared_ptr<const eng::SpriteSet> sprites;
  std::shared_ptr<const eng::ClipSet> clips;
  std::map<std::string, std::vector<FaceEvent>> faces;  // by clip
};

// The set's table; false with the reason when it is not one.
bool ReadSet(const eng::JsonValue& table, Rig& out, std::string* error);
// Converts an art clip table for the nodes of `rig`; false with the reason.
bool ReadClips(const eng::JsonValue& clips, Rig& rig, std::string* error);
// The whole stage "Psb/NAME" from the resources, cached per engine; null (with a complaint) when
// missing.
std::shared_ptr<const Rig> Load(const std::string& name);

}  // namespace figure_rig
