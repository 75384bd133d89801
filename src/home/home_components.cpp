#include "home/home_components.h"

#include "engine/scene/registry.h"
#include "home/exp/exp_manager.h"
#include "home/player/player_manager.h"
#include "home/screen/home.h"

void RegisterHomeComponents(eng::ComponentRegistry& registry) {
  registry.Add<Home>();
  registry.Add<PlayerManager>();
  registry.Add<ExpManager>();
}
