#include "story/scenario/pravik_manager.h"

#include "engine/core/log.h"
#include "engine/scene/singleton.h"
#include "storage/assets/json_manager.h"
#include "story/scenario/story_info.h"

namespace {

// JsonManager gives null for a missing file and for one that does not parse alike: both leave
// the episode without cells rather than stopping the game.
eng::JsonValue LoadOrNull(const std::string& name) {
  const eng::JsonValue* v = JsonManager::Instance().Load("pravik/" + name);
  return v ? *v : eng::JsonValue();
}

}  // namespace

PravikManager& PravikManager::Instance() {
  const bool fresh = !eng::Singleton<PravikManager>::Exists();
  PravikManager& m = eng::Singleton<PravikManager>::Instance(true);
  if (fresh) m.Initialize();
  return m;
}

void PravikManager::Initialize() {
  _nodeStorys = eng::JsonValue::Object();
  _nodeSettings = eng::JsonValue::Object();
  std::string last;
  // TutorialExpTank shares the tutorial's file, so the walk stops before it.
  for (int b = 0; b <= ToInt(StoryBranch::Special02); ++b) {
    const std::string name = StoryInfo::GetStoryBranchInfo(ToBranch(b)).branchName;
    if (name == last) continue;
    last = name;
    eng::JsonValue story = LoadOrNull(name);
    eng::LogInfo("読み込み:" + name + (story.IsNull() ? "失敗" : "成功"));
    _nodeStorys.Set(name, std::move(story));
  }
  eng::LogInfo("シナリオjson総ロード数:" + std::to_string(_nodeStorys.Count()));
  _nodeSettings.Set(KEY_CHARACTER_NAME, LoadOrNull("conf_display_name"));
  _nodeSettings.Set(KEY_BACKGROUND_NAME, LoadOrNull("conf_bg_img"));
  _nodeSettings.Set(KEY_VOICE, LoadOrNull("conf_voice"));
  _nodeSettings.Set(KEY_BGM, LoadOrNull("conf_bgm"));
  _nodeSettings.Set(KEY_SE, LoadOrNull("conf_se"));
  _nodePattern = LoadOrNull("conf_character");
  _isLoadCompleted = true;
}

const eng::JsonValue& PravikManager::Chapter(const std::string& file, int chapter) const {
  static const eng::JsonValue kEmpty = eng::JsonValue::Array();
  if (chapter < 0) return kEmpty;
  const eng::JsonValue& cells = _nodeStorys[file][static_cast<size_t>(chapter)];
  return cells.IsArray() ? cells : kEmpty;
}
