// Component classes by name, so that templates and copies can create them. Every library lists
// its components in one registration function (RegisterEngineComponents, and one per game
// library), called once when the engine is built.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace eng {

class ComponentRegistry {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  template <class T>
  void Add() {
    Add(T::kTypeName, &T::Create);
  }
  void Add(std::string_view name, Factory factory);
  bool Has(std::string_view name) const;
  // A new component of the class, or null for an unknown or abstract one.
  std::unique_ptr<Component> Create(std::string_view name) const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

// The engine's own components; the engine registers them when it is built.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace eng
