// The game's JSON tables under "infos/", parsed once and cached for the life of the process.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/json.h"
#include "engine/scene/component.h"

class JsonManager : public eng::Component {
  ENG_COMPONENT(JsonManager, eng::Component)
  ENG_NO_FIELDS

 public:
  static constexpr const char* JsonDirRoot = "infos/";
  static JsonManager& Instance();
  // The parsed table "infos/" + fileName; null when there is no such resource or it does not
  // parse (that is logged with the file and line).
  const eng::JsonValue* Load(const std::string& fileName, bool reload = false);
  void UnLoad(const std::string& fileName) { jsonDic_.erase(fileName); }

 private:
  std::map<std::string, eng::JsonValue> jsonDic_;
};
