// The mini-games' test game with the real album and shop screens in place of the home's
// stand-ins, their components, the exchange dialog's behaviour and the album's unlock hooks.
#pragma once

#include <fstream>
#include <sstream>

#include "engine/scene/scene.h"
#include "features/collection/collection_components.h"
#include "features/shop/shop_components.h"
#include "features/shop/shop_exchange_confirm.h"
#include "framework/framework_hooks.h"
#include "games_game.h"
#include "home/tutorial/home_life_components.h"
#include "story/characters/character_components.h"
#include "story/story_components.h"
#include "tests/support/data_dir.h"

class AlbumShopGame : public GamesGame {
 public:
  explicit AlbumShopGame(SavedStart start = {}, vtest::GameOptions options = {})
      : GamesGame(start, std::move(options)) {
    auto& registry = game.engine().registry();
    RegisterCollectionComponents(registry);
    RegisterShopComponents(registry);
    RegisterStoryComponents(registry);
    RegisterStoryCharacterComponents(registry);
    RegisterHomeLifeComponents(registry);
    InstallCollectionHooks();
    FrameworkHooks::Get().dialogBehaviours[67] = ShopExchangeConfirm::Behaviour();
    std::string error;
    for (const char* t : {"Prefabs/Screen/Collection", "Prefabs/Screen/Shop"})
      EXPECT_TRUE(eng::Templates::Parse(t, Source(std::string(t) + ".xml"), &error)) << error;
    // The footer's screens are built with the scene: load it again over the real ones.
    eng::SceneManager::LoadScene("MainScene");
    game.Step(0.5);
  }
  void Open(ScreenState screen) {
    ScreenManager::Instance().Change(screen, ScreenTransition::Fade, {}, 0.1f, false);
    game.Step(0.8);
  }
  // Taps a button while a tap reaches it; false when it is disabled or absent.
  bool Press(const std::string& target) {
    auto o = game.Find(target);
    if (!o || !o->tap) return false;
    game.Tap(o->tap->x, o->tap->y);
    return true;
  }

 private:
  static std::string Source(const std::string& path) {
    return vtest::ReadFile(std::string(VELMORA_SOURCE_DIR) + "/resources/" + path);
  }
};
