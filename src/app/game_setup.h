// The seam between the host and the game. The host builds the platform and the engine; the game
// layer's GameSetup then registers its components, starts what it embeds (the local server) and
// loads its first scene. The game layer defines GameSetup in src/app/game_setup.cpp; while that
// file does not exist, default_game_setup.cpp stands in for it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/core/json.h"

namespace eng {
class Engine;
}

namespace app {

struct GameContext {
  eng::Engine& engine;
  const AppOptions& options;
  const eng::JsonValue& settings;  // the shipped settings with the player's laid over them
  bool driver = false;             // on the driver's virtual clock, without a window
  // What the game keeps for its whole run (an embedded server): released after the engine.
  std::vector<std::shared_ptr<void>> held;
};

// Returns false with a line for the player when the game cannot start.
bool GameSetup(GameContext& game, std::string* error);

// What the host does for --scene (tests of the host itself): the engine's own components and
// the named scene, nothing of the game.
bool SceneOnlySetup(GameContext& game, const std::string& scene, std::string* error);

// What the host does for tests of one layer: the engine's own components and an empty canvas.
bool BareStageSetup(GameContext& game);

}  // namespace app
