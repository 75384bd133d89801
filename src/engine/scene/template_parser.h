// Reads one template file into a detached prototype tree. Internal to the template loader.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace eng {

class ComponentRegistry;

using TemplateAttributes = std::vector<std::pair<std::string, std::string>>;

// A named set of attributes for one component class, or for objects ("Object").
struct TemplateStyle {
  std::string forClass;
  TemplateAttributes attributes;
  int line = 0;
};

struct ParsedTemplate {
  // A prefab has one root; a scene any number. Each root is detached and owned here.
  std::vector<std::unique_ptr<Object>> roots;
  std::map<std::string, TemplateStyle, std::less<>> styles;
};

struct TemplateSource {
  std::string name;  // "Prefabs/Dialog/Base"
  std::string file;  // what messages call it: "Prefabs/Dialog/Base.xml"
  std::string text;
};

// Looks up another template (for includes and imported styles); null with the error set.
using TemplateLookup =
    std::function<const ParsedTemplate*(const std::string& name, std::string* error)>;

// Applies object attributes (rect layout first, then the rest in order); false with the error.
bool ApplyObjectAttributes(Object& o, const TemplateAttributes& attributes, bool parentRect,
                           std::string* error);

// Parses `source`; false with one message "file:line: what" in `error`.
bool ParseTemplate(const TemplateSource& source, const ComponentRegistry& registry,
                   const TemplateLookup& lookup, ParsedTemplate& out, std::string* error);

}  // namespace eng
