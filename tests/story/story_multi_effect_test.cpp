// The story's effect layer in a playing episode: sepia and the softened background are the
// background drawn again with the engine's materials, and the eyes that close let the story go on
// once they are shut.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "story/effects/story_multi_effect.h"
#include "story/progress/story_manager.h"
#include "tests/story/story_game.h"

namespace {

using B = StoryBranch;

// Opens Lv02_0 as a replay and steps past the opening, so that each test starts with the episode
// on stage and its effect layer at hand.
class StoryEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    player = g.Open(B::Lv02_0, true);
    ASSERT_TRUE(player);
    g.game.Step(6);
    fx = player->Effects();
    ASSERT_TRUE(fx);
  }
  static eng::SpriteRenderer* Background() {
    eng::Object* o = eng::SceneManager::Active().Find("Stage/_trBackGroundImage/_spriteBg");
    return o ? o->GetComponent<eng::SpriteRenderer>() : nullptr;
  }

  StoryGame g;
  StoryScreen* player = nullptr;
  StoryMultiEffect* fx = nullptr;
};

TEST_F(StoryEffects, SepiaAndBlurDrawTheBackgroundAgainWithTheirMaterials) {
  eng::SpriteRenderer* bg = Background();
  ASSERT_TRUE(bg && bg->sprite());
  // 8 turns sepia on and 9 turns it off; for the blur the pair is 55 and 56. Switching off is seen
  // as an alpha of 0.
  fx->SetSepia(8);
  fx->SetBgBlur(55);
  g.game.Step(0.1);
  struct Row {
    const eng::SpriteRenderer* layer;
    eng::MaterialKind kind;
    float alpha;
  };
  // The sepia copy is drawn at 0.7 * 0.3 = 0.21, so the background shows through it, while the
  // blurred copy covers it fully.
  for (const Row& r : {Row{fx->SepiaLayer(), eng::MaterialKind::Sepia, 0.7f * 0.3f},
                       Row{fx->BlurLayer(), eng::MaterialKind::Blur, 1.f}}) {
    SCOPED_TRACE(eng::EnumName(r.kind));
    ASSERT_TRUE(r.layer && r.layer->material());
    EXPECT_EQ(r.layer->material()->kind(), r.kind);
    EXPECT_EQ(r.layer->sprite(), bg->sprite());
    EXPECT_FLOAT_EQ(r.layer->alpha(), r.alpha);
    EXPECT_EQ(r.layer->sortingLayer(), eng::SortingLayer::Event);
    EXPECT_LT(r.layer->sortingOrder(), 4) << "under the figures";
  }

  // A later background is followed by both copies.
  const eng::Sprite* first = bg->sprite().get();
  // Reads on until the background's sprite changes. It gives up after 200 taps or at a cell
  // without text, where the assertion below then fails.
  for (int i = 0; i < 200 && bg->sprite().get() == first && player->Cell().Has("text"); ++i)
    g.game.Tap(281, 500).Step(0.35);
  ASSERT_NE(bg->sprite().get(), first) << "the episode changes its background";
  // The copies need a moment of game time to take over the new sprite.
  g.game.Step(0.1);
  EXPECT_EQ(fx->SepiaLayer()->sprite(), bg->sprite());
  EXPECT_EQ(fx->BlurLayer()->sprite(), bg->sprite());

  fx->SetSepia(9);
  fx->SetBgBlur(56);
  EXPECT_EQ(fx->SepiaLayer()->alpha(), 0);
  EXPECT_EQ(fx->BlurLayer()->alpha(), 0);
}

TEST_F(StoryEffects, ClosedEyesStayShutButFreeTheStoryWhenTheirClipEnds) {
  // 7 closes the eyes and 6 opens them. Closing takes 1.2 seconds, so the story is still held at
  // 1.0 and free at 1.3. Opening takes 1.0, so 1.1 is enough.
  fx->Eyes(7);
  EXPECT_TRUE(fx->IsEffecting());
  g.game.Step(1.0);
  EXPECT_TRUE(fx->IsEffecting()) << "the lids are still closing";
  g.game.Step(0.3);
  EXPECT_FALSE(fx->IsEffecting());
  EXPECT_TRUE(eng::SceneManager::FindWithTag("Eyes")) << "the eyes stay closed";

  fx->Eyes(6);
  EXPECT_TRUE(fx->IsEffecting());
  g.game.Step(1.1);
  EXPECT_FALSE(fx->IsEffecting());
  EXPECT_FALSE(eng::SceneManager::FindWithTag("Eyes")) << "open eyes leave the view";
}

}  // namespace
