#include "debug/debug_overlay.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/singleton.h"
#include "engine/scene/templates.h"
#include "features/collection/collection_screen.h"
#include "framework/screens/screen_manager.h"
#include "story/episodes/story_list_screen.h"

namespace {

// Instantiates `prefab` under `parent` once: a child of that name means it is there already.
eng::Object* PlaceOnce(eng::Object& parent, std::string_view name, const std::string& prefab) {
  if (eng::Object* there = parent.Find(name)) return there;
  eng::Object* o = eng::Templates::Instantiate(prefab, &parent);
  if (o) o->SetName(std::string(name));
  return o;
}

}  // namespace

bool DebugOverlay::Install() {
  // At start-up the server kind has not been read yet, and with none every build counts as a
  // debug one; so here only the development build decides.
  if (!eng::Engine::Current().platform().identity.developmentBuild) return false;
  eng::Singleton<DebugOverlay>::Instance(/*persistent=*/true);
  return true;
}

void DebugOverlay::Update() {
  const std::string& scene = eng::SceneManager::Active().name();
  if (!_tools && (scene == "MainScene" || scene == "ZarnTitleScene")) PlaceTools();
  DecorateStoryPlayer();
  DecorateScreens();
}

void DebugOverlay::PlaceTools() {
  // Over the screens and under the dialogs, which cover the column while they are open.
  eng::Object* canvas = eng::SceneManager::FindWithTag("UICanvas");
  if (!canvas) return;
  const bool main = eng::SceneManager::Active().name() == "MainScene";
  _tools = PlaceOnce(*canvas, kToolsName,
                     main ? "Prefabs/Debugs/DebugTools" : "Prefabs/Debugs/DebugTitleTools");
}

void DebugOverlay::DecorateStoryPlayer() {
  if (eng::Object* player = eng::SceneManager::FindWithTag("StoryScreen"))
    PlaceOnce(*player, kStoryPanelName, "Prefabs/Debugs/StoryScreenDebug");
}

void DebugOverlay::DecorateScreens() {
  // Only once the main scene's screens exist: asking earlier would make a screen manager.
  auto* screens = eng::Singleton<ScreenManager>::Find();
  if (!screens) return;
  if (auto* tab = screens->Get<Story>(ScreenState::Story))
    PlaceOnce(tab->object(), kStoryTabName, "Prefabs/Debugs/StoryListDebug");
  if (auto* album = screens->Get<Collection>(ScreenState::Collection))
    PlaceOnce(album->object(), kAlbumName, "Prefabs/Debugs/CollectionDebugs");
}
