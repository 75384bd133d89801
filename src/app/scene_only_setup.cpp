#include <filesystem>

#include "app/game_setup.h"
#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

namespace app {

bool SceneOnlySetup(GameContext& game, const std::string& scene, std::string* error) {
  (void)game;
  // Parsing now turns a malformed scene into one line and an exit, not a blank window.
  if (!eng::Templates::PrepareScene(scene, error)) return false;
  eng::SceneManager::LoadScene(scene);
  return true;
}

}  // namespace app
