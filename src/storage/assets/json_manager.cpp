/*
 * Parses a table on first request and afterwards hands out pointers into its own map.
 */
#include "storage/assets/json_manager.h"

#include "engine/core/log.h"
#include "engine/scene/singleton.h"
#include "storage/assets/text_resource.h"

JsonManager& JsonManager::Instance() {
  return eng::Singleton<JsonManager>::Instance(true);
}

const eng::JsonValue* JsonManager::Load(const std::string& fileName, bool reload) {
  if (!reload)
    if (auto it = jsonDic_.find(fileName); it != jsonDic_.end()) return &it->second;
  auto text = text_resource::Load(std::string(JsonDirRoot) + fileName);
  if (!text) return nullptr;
  std::string error;
  auto json = eng::JsonValue::Parse(*text, &error);
  if (!json) {
    eng::Complain(std::string(JsonDirRoot) + fileName + ": " + error);
    return nullptr;
  }
  // Erased only after a successful parse, so a failed reload keeps the old table; emplace would
  // not replace it. Pointers from earlier loads of this name end here.
  jsonDic_.erase(fileName);
  return &jsonDic_.emplace(fileName, std::move(*json)).first->second;
}
