// What the driver's `look` shows of each object: what a tester needs to find a thing on the
// screen and to tap it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {
class Engine;
class Object;
}  // namespace eng

namespace drive {

struct LookObject {
  int id = 0;
  std::optional<int> parent;
  std::string name;
  bool active = true;
  std::vector<std::string> components;
  // "Class._field" of each template field bound to this object or one of its components.
  std::vector<std::string> fields;
  std::optional<eng::Rect> rect;  // screen pixels from the top left
  std::optional<float> alpha;
  std::optional<std::string> text, sprite;
  std::optional<float> fill;
  std::optional<eng::Vec2> tap;
};

// The objects of every loaded scene, depth first; inactive ones only when `all`.
std::vector<LookObject> LookAt(eng::Engine& engine, bool all);
// The one LookObject as a JSON object.
std::string LookJson(const LookObject& o);

}  // namespace drive
