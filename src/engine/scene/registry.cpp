/*
 * Maps component names to factory functions, so that a component can be made from its name alone.
 */
#include "engine/scene/registry.h"

#include "engine/core/log.h"

namespace eng {

void ComponentRegistry::Add(std::string_view name, Factory factory) {
  auto [it, added] = factories_.emplace(std::string(name), factory);
  // Repeating the same factory is silent; a different one is logged and the first stays.
  if (!added && it->second != factory)
    LogError("Two component classes are registered as " + std::string(name));
}

bool ComponentRegistry::Has(std::string_view name) const {
  return factories_.contains(name);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
  auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : it->second();
}

}  // namespace eng
