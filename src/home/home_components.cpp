/*
 * Adds the home's own component types to the registry, then passes the same registry to the room
 * and life groups so that they can add theirs.
 */
#include "home/home_components.h"

#include "engine/scene/registry.h"
#include "home/exp/exp_manager.h"
#include "home/player/player_manager.h"
#include "home/room/room_components.h"
#include "home/screen/high_low_button.h"
#include "home/screen/home.h"
#include "home/tutorial/home_life_components.h"

void RegisterHomeComponents(eng::ComponentRegistry& registry) {
  registry.Add<Home>();
  registry.Add<HighLowButton>();
  registry.Add<PlayerManager>();
  registry.Add<ExpManager>();
  RegisterHomeRoomComponents(registry);
  RegisterHomeLifeComponents(registry);
}
