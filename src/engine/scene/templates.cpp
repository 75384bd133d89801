#include "engine/scene/templates.h"

namespace eng {

const Object* Templates::Prototype(const std::string&) {
  return nullptr;
}
Object* Templates::Instantiate(const std::string&, Object*) {
  return nullptr;
}
bool Templates::Parse(const std::string&, std::string_view, std::string* error) {
  *error = "templates: not yet";
  return false;
}
void Templates::ClearCache() {}
bool Templates::PrepareScene(const std::string& name, std::string* error) {
  *error = "cannot load scene " + name + ": templates not yet";
  return false;
}
void Templates::InstantiateScene(const std::string&, Scene&) {}

}  // namespace eng
