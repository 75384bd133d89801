#include <filesystem>

#include "app/game_setup.h"
#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"

namespace app {

bool SceneOnlySetup(GameContext& game, const std::string& scene, std::string* error) {
  (void)game;
  // Parsing now turns a malformed scene into one line and an exit, not a blank window.
  if (!eng::Templates::PrepareScene(scene, error)) return false;
  eng::SceneManager::LoadScene(scene);
  return true;
}

bool BareStageSetup(GameContext& game) {
  auto root = std::make_unique<eng::Object>("Canvas");
  root->AddComponent<eng::ui::Canvas>();
  game.engine.scenes().AddRoot(std::move(root), game.engine.scenes().active());
  return true;
}

}  // namespace app
