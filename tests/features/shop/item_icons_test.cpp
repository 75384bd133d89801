// Every item picture the game names is drawn from the Item sheet: the item table that the shop,
// the gift box, the roulette and the item dialogs read their icons from, and the shop's rows.
#include <gtest/gtest.h>

#include "backend/client/zarn_tables.h"
#include "engine/assets/assets.h"
#include "storage/assets/json_manager.h"
#include "test_game.h"

TEST(ItemIcons, TheItemTableAndTheShopRowsNameSpritesOfTheItemSheet) {
  vtest::TestGame game(vtest::Bare({}));
  auto& assets = eng::Assets::Current();
  for (const auto& item : ZarnTables::LocalServerItems()) {
    SCOPED_TRACE(item.Name);
    EXPECT_TRUE(assets.LoadAtlasSprite("SpriteAtlas/Item", item.FileName)) << item.FileName;
  }
  const eng::JsonValue* shop = JsonManager::Instance().Load("Shop");
  ASSERT_TRUE(shop);
  for (const eng::JsonValue& row : (*shop)["ItemTab"].Elements()) {
    if (!row.Has("FileName")) continue;
    const std::string name = row["FileName"].ToString();
    EXPECT_TRUE(assets.LoadAtlasSprite("SpriteAtlas/Item", name)) << name;
  }
}
