// A cell's character entry, as the screenplay build writes it: who, in which parts, where, with
// which entrance and whether in grey.
#pragma once

#include <vector>

#include "engine/core/json.h"

inline eng::JsonValue CharacterEntry(int characterId, const std::vector<int>& patterns,
                                     int position = 2, int animation = 0, float duration = 0.5f,
                                     bool grey = false) {
  eng::JsonValue e = eng::JsonValue::Object();
  e.Set("character_id", characterId);
  eng::JsonValue ids = eng::JsonValue::Array();
  for (int p : patterns) ids.Push(p);
  e.Set("pattern_ids", ids);
  e.Set("position", position);
  e.Set("animation", animation);
  e.Set("duration", static_cast<double>(duration));
  e.Set("grayscale", grey);
  return e;
}
