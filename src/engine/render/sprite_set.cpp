/*
 * Keeps sprites under a category and a label, and builds such a set from a JSON table whose
 * entries name sprites in an atlas. Reading is all or nothing: the first bad entry ends it with a
 * null result, and the partly filled set is dropped.
 */
#include "engine/render/sprite_set.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace eng {

SpritePtr SpriteSet::GetSprite(std::string_view category, std::string_view label) const {
  // Uses find at both levels, so asking for an unknown name adds no empty entry.
  auto c = entries_.find(category);
  if (c == entries_.end()) return nullptr;
  auto l = c->second.find(label);
  return l == c->second.end() ? nullptr : l->second;
}

std::vector<std::string> SpriteSet::Labels(std::string_view category) const {
  std::vector<std::string> out;
  // An unknown category gives an empty list, the same as a category without labels.
  if (auto c = entries_.find(category); c != entries_.end())
    for (auto& [label, _] : c->second) out.push_back(label);
  return out;
}

std::vector<std::string> SpriteSet::Categories() const {
  std::vector<std::string> out;
  for (auto& [c, _] : entries_) out.push_back(c);
  return out;
}

void SpriteSet::Add(std::string category, std::string label, SpritePtr sprite) {
  // Creates the category when it is new and replaces a sprite already stored under the same label.
  entries_[std::move(category)][std::move(label)] = std::move(sprite);
}

std::shared_ptr<SpriteSet> ReadSpriteSetTable(std::string_view text, std::string name,
                                              const SpriteAtlas& atlas, std::string* error) {
  // With exceptions turned off, a syntax error comes back as a discarded value, which the next
  // test catches first.
  auto j = nlohmann::json::parse(text, nullptr, false);
  // The order matters: the object test and contains come before the lookup by key. An empty
  // "categories" object passes and gives an empty set.
  if (j.is_discarded() || !j.is_object() || !j.contains("categories") ||
      !j["categories"].is_object()) {
    if (error) *error = "not a sprite set table";
    return nullptr;
  }
  auto set = std::make_shared<SpriteSet>(std::move(name));
  for (auto& [category, labels] : j["categories"].items()) {
    if (!labels.is_object()) {
      if (error) *error = "category " + category + " is not an object";
      return nullptr;
    }
    for (auto& [label, sprite] : labels.items()) {
      if (!sprite.is_string()) {
        if (error) *error = fmt::format("{}/{} is not a sprite name", category, label);
        return nullptr;
      }
      auto s = atlas.GetSprite(sprite.get<std::string>());
      // A name the atlas lacks fails the whole table here, so it does not turn up later as an
      // empty sprite.
      if (!s) {
        if (error)
          *error = fmt::format("{}/{}: the atlas has no sprite {}", category, label,
                               sprite.get<std::string>());
        return nullptr;
      }
      set->Add(category, label, s);
    }
  }
  return set;
}

}  // namespace eng
