// The album played by taps: what the story reaches unlocks as New, a tap opens the profile or the
// still and clears its mark and its tab's badge; the special rows play both special stories and
// turn the pages of the creation memo.
#include <fstream>
#include <sstream>

#include "engine/scene/scene.h"
#include "features/collection/collection_components.h"
#include "features/collection/collection_manager.h"
#include "framework/common/common.h"
#include "games_game.h"
#include "home/tutorial/home_life_components.h"
#include "story/characters/character_components.h"
#include "story/player/story_screen.h"
#include "story/story_components.h"
#include "story/story_hooks.h"
#include "tests/support/data_dir.h"

namespace {

std::string Source(const std::string& path) {
  return vtest::ReadFile(std::string(VELMORA_SOURCE_DIR) + "/resources/" + path);
}

class AlbumGame : public GamesGame {
 public:
  AlbumGame() {
    auto& registry = game.engine().registry();
    RegisterCollectionComponents(registry);
    RegisterStoryComponents(registry);
    RegisterStoryCharacterComponents(registry);
    RegisterHomeLifeComponents(registry);
    InstallCollectionHooks();
    std::string error;
    EXPECT_TRUE(eng::Templates::Parse("Prefabs/Screen/Collection",
                                      Source("Prefabs/Screen/Collection.xml"), &error))
        << error;
    // The footer's screens are built with the scene: load it again over the real album.
    eng::SceneManager::LoadScene("MainScene");
    game.Step(0.5);
    ScreenManager::Instance().Change(ScreenState::Collection, ScreenTransition::Fade, {}, 0.1f,
                                     false);
    game.Step(0.5);
  }
  // The n-th object (0-based) that carries `field`, tapped where a tap reaches it.
  bool TapNth(const std::string& field, int n) {
    for (auto& o : game.Look())
      for (auto& f : o.fields)
        if (f == field && n-- == 0) {
          if (!o.tap) return false;
          game.Tap(o.tap->x, o.tap->y).Step(0.5);
          return true;
        }
    return false;
  }
  bool Shown(const std::string& target) { return game.Find(target).has_value(); }
};

TEST(Album, WhatTheStoryReachesOpensOnceAsNewAndThenStaysOpen) {
  AlbumGame g;
  // Level 2 has been reached and its chapter read: the story unlocks its stage and its still.
  StoryHooks::UnlockMiniChara();
  StoryHooks::UnlockStill(StoryBranch::Lv02_0);
  ScreenManager::Instance().Change(ScreenState::Home, ScreenTransition::Fade, {}, 0.1f, false);
  g.game.Step(0.5);
  ScreenManager::Instance().Change(ScreenState::Collection, ScreenTransition::Fade, {}, 0.1f,
                                   false);
  g.game.Step(0.5);
  EXPECT_EQ(CollectionManager::GetMiniCharaState(MiniChara::Lv2), CollectionState::New);
  EXPECT_EQ(CollectionManager::GetMiniCharaState(MiniChara::Lv3), CollectionState::Lock);
  EXPECT_TRUE(g.Shown("Collection._objBadgeMiniChara"));
  EXPECT_TRUE(g.Shown("Collection._objBadgeStill"));

  // A locked cell (the third stage) opens nothing.
  ASSERT_TRUE(g.TapNth("CollectionGridLayout._btn", 2));
  EXPECT_FALSE(g.Shown("CollectionProfile._txtTitle"));

  ASSERT_TRUE(g.TapNth("CollectionGridLayout._btn", 1));
  auto title = g.game.Find("CollectionProfile._txtTitle");
  ASSERT_TRUE(title && title->text);
  EXPECT_EQ(*title->text, "新入りのネルコ");
  EXPECT_EQ(CollectionManager::GetMiniCharaState(MiniChara::Lv2), CollectionState::Unlock);
  EXPECT_FALSE(g.Shown("Collection._objBadgeMiniChara"));
  g.game.Tap("DialogManager._btnClose").Step(0.5);
  EXPECT_FALSE(g.Shown("CollectionProfile._txtTitle"));

  g.game.Tap("Collection._btnTabStill").Step(0.5);
  ASSERT_TRUE(g.TapNth("CollectionGridLayout._btn", 0));
  EXPECT_TRUE(g.Shown("CollectionStill._imgStill"));
  EXPECT_EQ(CollectionManager::GetStillState(Still::Lv2), CollectionState::Unlock);
  EXPECT_FALSE(g.Shown("Collection._objBadgeStill"));
  g.game.Tap("CollectionStill._btnClose").Step(0.3);
  EXPECT_FALSE(g.Shown("CollectionStill._imgStill"));

  // Opened once, it stays open after a restart.
  g.Restart();
  EXPECT_EQ(CollectionManager::GetMiniCharaState(MiniChara::Lv2), CollectionState::Unlock);
}

TEST(Album, TheSpecialRowsPlayBothStoriesAndTurnTheMemosPages) {
  AlbumGame g;
  g.game.Step(0.5).Tap("Collection._btnTabSpecial").Step(0.5);
  EXPECT_TRUE(g.Shown("Collection._objBadgeSpecial"));

  ASSERT_TRUE(g.TapNth("CollectionSpecialRow._btnRead", 2));
  auto page = [&] { return g.game.Find("CreationMemo._txtTitle")->text.value_or(""); };
  ASSERT_TRUE(g.Shown("CreationMemo._txtTitle"));
  EXPECT_EQ(page(), "ようこそ、ベルモーラ館へ");
  EXPECT_FALSE(g.game.Find("CreationMemo._btnLeft")->tap);  // the first page
  g.game.Tap("CreationMemo._btnRight").Step(0.2);
  EXPECT_NE(page(), "ようこそ、ベルモーラ館へ");
  g.game.Tap("CreationMemo._btnLeft").Step(0.2);
  EXPECT_EQ(page(), "ようこそ、ベルモーラ館へ");
  g.game.Tap("CreationMemo._btnClose").Step(0.3);
  EXPECT_TRUE(CollectionManager::IsAlready(CollectionSpecialContent::ProductionMemo));

  for (int row : {0, 1}) {
    SCOPED_TRACE(row);
    ASSERT_TRUE(g.TapNth("CollectionSpecialRow._btnRead", row));
    EXPECT_TRUE(StoryScreen::IsExist());
    // The player leaves the story; it is taken down at once here.
    auto* canvas = Common::GetActiveSceneCanvas("DialogCanvas");
    auto* story = canvas ? canvas->object().GetComponentInChildren<StoryScreen>() : nullptr;
    ASSERT_TRUE(story);
    eng::Destroy(&story->object());
    g.game.Step(0.3);
  }
  EXPECT_TRUE(CollectionManager::IsAlready(CollectionSpecialContent::NelkoSpecialStory));
  EXPECT_TRUE(CollectionManager::IsAlready(CollectionSpecialContent::YorinSpecialStory));
  EXPECT_FALSE(g.Shown("Collection._objBadgeSpecial"));
}

}  // namespace
