// Stands in for the game layer's GameSetup until src/app/game_setup.cpp exists: the game's first
// scene when the resources have one, else an empty canvas, so that the host runs on its own.
#include <memory>

#include "app/game_setup.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/canvas.h"

namespace app {

bool GameSetup(GameContext& game, std::string* error) {
  const auto boot = game.engine.platform().folders.resources / "Scenes" / "Boot.xml";
  if (std::filesystem::exists(boot)) return SceneOnlySetup(game, "Boot", error);
  eng::LogInfo("no scene Boot among the resources; showing an empty canvas");
  auto root = std::make_unique<eng::Object>("Canvas");
  root->AddComponent<eng::ui::Canvas>();
  game.engine.scenes().AddRoot(std::move(root), game.engine.scenes().active());
  return true;
}

}  // namespace app
