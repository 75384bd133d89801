// Small component classes with reflected fields, for template and copy tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"

namespace sample {
enum class Mood { Calm, Happy, Cross };
}
ENG_ENUM(sample::Mood, Calm, Happy, Cross)

namespace eng::testing {

class Label : public Component {
  ENG_COMPONENT(Label, Component)
 public:
  std::string text;
  Color color;
  int size = 10;
  ENG_FIELDS(text, color, size)
};

class Panel : public Component {
  ENG_COMPONENT(Panel, Component)
 public:
  Ref<Label> _title;
  Ref<Object> _btnClose;
  OptRef<Object> _extra;
  std::vector<Ref<Label>> _labels;
  float speed = 1;
  Vec2 offset;
  sample::Mood mood = sample::Mood::Calm;
  std::vector<int> steps;
  int awakeTitleSize = -1;  // what Awake saw: fields are bound before it runs
  void Awake() override { awakeTitleSize = _title ? _title->size : -2; }
  ENG_FIELDS(_title, _btnClose, _extra, _labels, speed, offset, mood, steps)
};

// A subclass inherits its base's fields.
class FancyPanel : public Panel {
  ENG_COMPONENT(FancyPanel, Panel)
 public:
  bool sparkle = false;
  ENG_FIELDS(sparkle)
};

inline void RegisterSamples(ComponentRegistry& r) {
  r.Add<Label>();
  r.Add<Panel>();
  r.Add<FancyPanel>();
}

}  // namespace eng::testing
