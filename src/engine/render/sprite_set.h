// A character's sprite set: sprites by category and label ("arm_under_left" / "arm_under_left"),
// so that one figure can change its parts by name. A set is the resource "Psb/NAME": the atlas
// Psb/NAME and the table Psb/NAME.spriteset.json {"categories": {cat: {label: sprite name}}}.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"

namespace eng {

class SpriteSet {
 public:
  explicit SpriteSet(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  // Null when the category or label is unknown.
  SpritePtr GetSprite(std::string_view category, std::string_view label) const;
  std::vector<std::string> Labels(std::string_view category) const;
  std::vector<std::string> Categories() const;
  void Add(std::string category, std::string label, SpritePtr sprite);

 private:
  std::string name_;
  std::map<std::string, std::map<std::string, SpritePtr, std::less<>>, std::less<>> entries_;
};

using SpriteSetPtr = std::shared_ptr<const SpriteSet>;

// Builds a set from its table over an atlas; null with the reason when malformed.
std::shared_ptr<SpriteSet> ReadSpriteSetTable(std::string_view json, std::string name,
                                              const SpriteAtlas& atlas, std::string* error);

}  // namespace eng
