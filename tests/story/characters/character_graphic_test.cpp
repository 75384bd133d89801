// The home tutorial's character graphic: what it shares with the story's, its own blinking and
// the cross-fade between still patterns.
#include <gtest/gtest.h>

#include "story/characters/character_graphic.h"
#include "tests/story/characters/character_fixture.h"

namespace story_test {
namespace {

using Names = std::vector<std::string>;

class TutorialGraphic : public CharacterScene {
 protected:
  void SetUp() override {
    CharacterScene::SetUp();
    graphic = SlotFromTemplate<CharacterGraphic>("CharacterGraphic");
    ASSERT_NE(graphic, nullptr);
  }
  void Show(const eng::JsonValue& entry) {
    graphic->SetPatternParts(entry, RendererType::Sprite2D);
  }
  CharacterGraphic* graphic = nullptr;
};

TEST_F(TutorialGraphic, StacksLikeTheStoryButKeepsItsPlaceAndNames) {
  graphic->transform().SetAnchoredPosition({0, 123});
  // Position 1 moves the graphic to x -340, but the y of 123 set before the call has to survive
  // the drawing.
  Show(CharacterEntry(1, {1, 101}, 1));
  EXPECT_EQ(SpriteNames(*graphic),
            (Names{"chara01_red", "chara01_green", "chara01_eye05", "chara01_mouth_a"}))
      << "the eye opens from closed";
  EXPECT_EQ(graphic->transform().anchoredPosition().y, 123) << "the tutorial places it";
  EXPECT_EQ(graphic->transform().localPosition().x, -340);
  EXPECT_EQ(graphic->PartRenderers()[0]->maskInteraction(),
            eng::MaskInteraction::VisibleOutsideMask);
  EXPECT_EQ(graphic->GetSpriteAtlasName(5), "Character05");
  EXPECT_EQ(graphic->GetSpriteAtlasName(101), "Still1");
  Show(nullptr);
  Frames(1);
  EXPECT_EQ(graphic->PartsCount(), 0);
  EXPECT_EQ(graphic->CharacterId(), 1) << "a clear keeps the character";
}

TEST_F(TutorialGraphic, AChangedEyeClosesOpensWaitsAndBlinksInOneRoutine) {
  Show(CharacterEntry(1, {1, 101}));
  auto first = WatchEye(*graphic, 0.5);
  EXPECT_EQ(Shown(first), (Names{"eye05", "eye02", "eye01"})) << "a new body opens its eyes";
  Step(5);
  Show(CharacterEntry(1, {1, 103}));
  EXPECT_EQ(SpriteNames(*graphic).back(), "chara01_mouth_b") << "drawn at once";
  // The old eye closes over eye01 and eye02, then the new one opens over eye05, eye04 and eye03.
  // The mouth does not wait for this, unlike in the story's graphic, where the whole redraw comes
  // after the closing.
  auto change = WatchEye(*graphic, 0.45);
  EXPECT_EQ(Shown(change), (Names{"eye01", "eye02", "eye05", "eye04", "eye03"}));
  auto blink = WatchEye(*graphic, 5.5);
  EXPECT_EQ(Shown(blink), (Names{"eye03", "eye04", "eye05", "eye04", "eye03"}));
  // Entry 0 is the eye at the start of the watch, so entry 1 is the first closing frame. The watch
  // begins after the last opening frame, hence the allowance below 3 s.
  EXPECT_GE(blink[1].at, 3 - 0.32) << "3 to 5 s after the last opening frame";
}

TEST_F(TutorialGraphic, AnyShadowPartStopsBlinking) {
  // The shadow comes last in one list and before the eye in the other, because its place must not
  // matter here. The story's graphic goes by the last part alone.
  for (const std::vector<int>& patterns :
       {std::vector<int>{1, 101, 900}, std::vector<int>{1, 900, 101}}) {
    Show(CharacterEntry(1, patterns));
    EXPECT_TRUE(graphic->IsOnShadow());
    Step(1);
    EXPECT_EQ(Shown(WatchEye(*graphic, 12, 0.05)), (Names{"eye01"}));
    Show(CharacterEntry(4, {}));  // another character, so that the next one is drawn anew
  }
}

TEST_F(TutorialGraphic, ACrossFadeReplacesOnlyTheChangedLayers) {
  Show(CharacterEntry(107, {1}));
  ASSERT_EQ(SpriteNames(*graphic), (Names{"cg_a", "cg_b", "cg_c"}));
  auto before = graphic->PartRenderers();
  // Pattern 1 is a, b, c and pattern 2 is a, d: layer 0 stays, layer 1 changes from b to d and
  // layer 2 has no successor. The Refs turn false when their target is destroyed, which the raw
  // pointer in before[2] cannot show, so that pointer must not be read after the fade starts.
  eng::Ref<eng::SpriteRenderer> third(before[2]);
  eng::Ref<eng::Object> thirdObject(&before[2]->object());
  graphic->SetPattern_Fade(107, 2);
  Frames(1);
  EXPECT_FALSE(third) << "the third layer loses its renderer at once";
  EXPECT_TRUE(thirdObject) << "and keeps its object";
  EXPECT_TRUE(graphic->IsEffecting());
  Step(0.4);
  EXPECT_NEAR(before[1]->alpha(), 0.25, 0.1) << "the old second layer fades out";
  Step(0.45);
  EXPECT_FALSE(graphic->IsEffecting());
  auto after = graphic->PartRenderers();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0], before[0]) << "the unchanged first layer stays";
  EXPECT_EQ(after[1]->object().name(), "CharacterParts_newLayer");
  EXPECT_EQ(after[1]->sprite()->name, "cg_d");
  EXPECT_NEAR(after[1]->alpha(), 1, 0.01);
  // The new layer ends up directly after the unchanged one, in the place of the layer it replaced.
  EXPECT_EQ(after[1]->object().siblingIndex(), 1);
}

TEST_F(TutorialGraphic, ACrossFadeEndsEveryOtherTweenFirst) {
  Show(CharacterEntry(107, {1}));
  eng::Object* other = eng::CreateObject("OtherScreen");
  eng::TweenHandle t = eng::Tween(other, other->transform().MoveLocalX(100, eng::Seconds(5)));
  Frames(1);
  graphic->SetPattern_Fade(107, 2);
  EXPECT_FALSE(t.Alive());
  // Only a moment of the 5 s move has passed, so an x of exactly 100 shows that the fade completes
  // foreign tweens, jumping them to their end value, and does not merely stop them.
  EXPECT_EQ(other->transform().localPosition().x, 100);
}

}  // namespace
}  // namespace story_test
