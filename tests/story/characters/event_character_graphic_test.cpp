// The story's character graphic as the story screen drives it: stacking, places, grey mode,
// the eye mask, appearance animations and their busy flag, blur copies and missing art.
#include <gtest/gtest.h>

#include "engine/render/sprite_mask.h"
#include "story/characters/event_character_eye.h"
#include "story/characters/event_character_graphic.h"
#include "tests/story/characters/character_fixture.h"

namespace story_test {
namespace {

using eng::MaskInteraction;
using eng::test::Near;
using eng::test::Rgba;

class EventGraphic : public CharacterScene {
 protected:
  void SetUp() override {
    CharacterScene::SetUp();
    // The component sits on a bare object instead of the template, which would bring the eye
    // animator. The eye therefore stays on one frame here, and the colour checks need not allow
    // for a blink.
    graphic = MakeSlot<EventCharacterGraphic>();
  }
  void Show(const eng::JsonValue& entry) {
    graphic->SetPatternParts(entry, RendererType::Sprite2D);
  }
  EventCharacterGraphic* graphic = nullptr;
};

TEST_F(EventGraphic, LaterPartsAndPatternsDrawOverEarlierOnes) {
  REQUIRE_GPU();
  Show(CharacterEntry(1, {1}));
  EXPECT_EQ(SpriteNames(*graphic), (std::vector<std::string>{"chara01_red", "chara01_green"}));
  EXPECT_TRUE(Near(Middle(), {0, 255, 0, 255})) << "green comes second";
  Show(CharacterEntry(1, {2}));
  EXPECT_TRUE(Near(Middle(), {255, 0, 0, 255})) << "red comes second";
  // The stack is green, red, red, green from the bottom, so the last part of pattern 1 is on top.
  Show(CharacterEntry(1, {2, 1}));
  EXPECT_EQ(graphic->PartsCount(), 4);
  EXPECT_TRUE(Near(Middle(), {0, 255, 0, 255})) << "the second pattern is over the first";
  for (eng::SpriteRenderer* r : graphic->PartRenderers()) {
    EXPECT_EQ(r->object().name(), "CharacterParts");
    EXPECT_EQ(r->sortingLayer(), eng::SortingLayer::Event);
    // All parts share one sorting order, so which of them covers the other is decided by their
    // place in the stack and not by this number.
    EXPECT_EQ(r->sortingOrder(), 5);
  }
}

TEST_F(EventGraphic, PlacesGreyModeAndStills) {
  struct Case {
    int position;
    float x;
  };
  // Places 3 and 4 both mean the right side, and 0 is the middle like 2. The two sides are not
  // mirror images: -340 against 320.
  for (Case c : {Case{1, -340}, Case{3, 320}, Case{4, 320}, Case{2, 0}, Case{0, 0}}) {
    Show(CharacterEntry(1, {1}, c.position));
    EXPECT_EQ(graphic->transform().localPosition().x, c.x) << "position " << c.position;
    EXPECT_EQ(graphic->transform().anchoredPosition().y, 490);
  }
  // Grey halves the colour and lowers the order from 5 to 4, which puts the figure behind one
  // drawn normally. The plain drawing after it must undo both, because the renderers of the same
  // character are reused.
  Show(CharacterEntry(1, {1}, 2, 0, 0.5f, true));
  for (eng::SpriteRenderer* r : graphic->PartRenderers()) {
    EXPECT_EQ(r->color().r, 0.5f);
    EXPECT_EQ(r->sortingOrder(), 4);
  }
  Show(CharacterEntry(1, {1}));
  for (eng::SpriteRenderer* r : graphic->PartRenderers()) {
    EXPECT_EQ(r->color().r, 1);
    EXPECT_EQ(r->sortingOrder(), 5);
  }
  Show(CharacterEntry(105, {1}));
  EXPECT_EQ(graphic->transform().anchoredPosition().y, 0);
  ASSERT_EQ(graphic->PartsCount(), 1);
  // A still lies above the figures at 4 and 5, and above the blur copies at 40. It also drops the
  // height of 490 that figures get.
  EXPECT_EQ(graphic->PartRenderers()[0]->sortingOrder(), 50);
  EXPECT_EQ(SpriteNames(*graphic)[0], "cg_a") << "no atlas Still_5: the still image";
  // Ids above 100 are stills, numbered from 101: 105 gives 5. The tutorial's graphic builds the
  // name without the underscore.
  EXPECT_EQ(graphic->GetSpriteAtlasName(105), "Still_5");
  EXPECT_EQ(graphic->GetSpriteAtlasName(3), "Character03");
}

TEST_F(EventGraphic, ARedrawOfTheSameCharacterReusesItsPartsAndDropsTheSurplus) {
  Show(CharacterEntry(1, {5}));
  ASSERT_EQ(graphic->PartsCount(), 5);
  auto before = graphic->PartRenderers();
  Show(CharacterEntry(1, {1, 101}));  // four parts; no eye change before, so the redraw is at once
  Frames(1);
  auto after = graphic->PartRenderers();
  ASSERT_EQ(after.size(), 4u);
  // The old pointers are compared and not read, since the fifth belongs to a part that is
  // destroyed by now.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(after[i], before[i]) << i;
  EXPECT_EQ(graphic->object().childCount(), 4) << "the fifth part destroyed";
  Show(nullptr);
  Frames(1);
  EXPECT_EQ(graphic->PartsCount(), 0);
  // A clear forgets the character here, while the tutorial's graphic keeps its id.
  EXPECT_EQ(graphic->CharacterId(), -1);
}

TEST_F(EventGraphic, TheEyeMaskCutsThePartsBelowOnEveryOtherDrawing) {
  REQUIRE_GPU();
  // The eye square is blue at alpha 0.8 over opaque green: where the green is cut out, black
  // shows through the eye's 20 %.
  const Rgba cut{0, 10, 204, 255}, uncut{0, 59, 204, 255};
  Show(CharacterEntry(1, {1, 101}));
  auto parts = graphic->PartRenderers();
  eng::SpriteRenderer* eye = graphic->EyeRenderer();
  // The stack is red, green, eye, mouth, so parts 0 and 1 are below the eye and part 3 is above
  // it.
  ASSERT_EQ(eye, parts[2]);
  auto* mask = eye->GetComponent<eng::SpriteMask>();
  ASSERT_NE(mask, nullptr);
  // The eye square has alpha 204 / 255 = 0.8, above the cutoff, so the whole square cuts. With a
  // cutoff over 0.8 nothing would be cut in this picture.
  EXPECT_FLOAT_EQ(mask->alphaCutoff(), 0.62f);
  EXPECT_TRUE(mask->isCustomRangeActive());
  // The range from 3 to 5 takes in order 5 of a normal figure and order 4 of a grey one.
  EXPECT_EQ(mask->frontSortingOrder(), 5);
  EXPECT_EQ(mask->backSortingOrder(), 3);
  EXPECT_EQ(mask->sprite(), eye->sprite());
  EXPECT_EQ(parts[0]->maskInteraction(), MaskInteraction::VisibleOutsideMask);
  EXPECT_EQ(parts[3]->maskInteraction(), MaskInteraction::None) << "above the eye: never cut";
  EXPECT_TRUE(Near(Middle(), cut));

  // Drawing the same parts again switches the cut off, and the third drawing switches it back on.
  // How a face looks thus depends on how often it has been drawn, not only on its entry.
  Show(CharacterEntry(1, {1, 101}));  // the same parts again
  Frames(1);
  EXPECT_EQ(parts[0]->maskInteraction(), MaskInteraction::None);
  EXPECT_TRUE(Near(Middle(), uncut));
  Show(CharacterEntry(1, {1, 101}));
  Frames(1);
  EXPECT_EQ(parts[0]->maskInteraction(), MaskInteraction::VisibleOutsideMask);
  EXPECT_TRUE(Near(Middle(), cut));
}

TEST_F(EventGraphic, APartTheAtlasLacksIsLeftOutWithOneComplaint) {
  REQUIRE_GPU();
  Show(CharacterEntry(1, {6}));
  // The missing part keeps its renderer, with a null sprite, so the count still matches the
  // pattern. The portrait outside the story leaves such an image out altogether.
  ASSERT_EQ(graphic->PartsCount(), 2);
  EXPECT_EQ(graphic->PartRenderers()[1]->sprite(), nullptr);
  EXPECT_TRUE(Near(Middle(), {0, 255, 0, 255})) << "nothing white over the green";
  Show(CharacterEntry(1, {6}));
  auto problems = TakeProblems();
  // Two drawings lack the sleeve, yet the complaint comes once, so a face that is redrawn often
  // does not flood the log.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("chara01_sleeve"), std::string::npos) << problems[0];
}

// Colour of every part at the start, half-way and the end of an appearance animation.
TEST_F(EventGraphic, EachAnimationRunsItsCourseAndIsBusyUntilItEnds) {
  // The last field says whether the type runs over time. Such a type must keep the graphic busy
  // until its end, and the others must not make it busy even for the first frame.
  struct Case {
    AnimationType type;
    eng::Color start, end;
    bool tweens;
  };
  const eng::Color white{1, 1, 1, 1}, black{0, 0, 0, 1}, clear{0, 0, 0, 0};
  const Case cases[] = {
      {AnimationType::FadeIn, clear, white, true},
      {AnimationType::FadeOut, white, {1, 1, 1, 0}, true},
      {AnimationType::SilhouetteIn, clear, {0, 0, 0, 1}, true},
      {AnimationType::SilhouetteOut, black, white, true},
      {AnimationType::SilhouetteFadeOut, black, {0, 0, 0, 0}, true},
      {AnimationType::SilhouetteOn, black, black, false},
      {AnimationType::SilhouetteOff, white, white, false},
      {AnimationType::None, white, white, false},
      {AnimationType::CharacterShakeOn, white, white, false},
  };
  auto colour = [&] { return graphic->PartRenderers()[0]->color(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(eng::EnumName(c.type)));
    Show(CharacterEntry(1, {1}, 2, static_cast<int>(c.type), 1.0f));
    Frames(1);  // tweens take their start in the frame after they were started
    EXPECT_NEAR(colour().a, c.start.a, 0.05f);
    EXPECT_NEAR(colour().r, c.start.r, 0.05f);
    EXPECT_EQ(graphic->IsEffecting(), c.tweens);
    Step(0.5);
    if (c.tweens) {
      EXPECT_TRUE(graphic->IsEffecting());
      // Alpha and red are added up because some types change only one of them: FadeOut only alpha,
      // SilhouetteOut only red. Half-way, the sum must still be clearly away from the end.
      EXPECT_GT(std::abs(colour().a - c.end.a) + std::abs(colour().r - c.end.r), 0.05f);
    }
    // With the 0.5 s before, this passes the duration of 1 s, so the tweens are over.
    Step(0.55);
    EXPECT_FALSE(graphic->IsEffecting());
    EXPECT_NEAR(colour().a, c.end.a, 0.01f);
    EXPECT_NEAR(colour().r, c.end.r, 0.01f);
    // Clearing makes the next type start on new parts and not on the colours this one left.
    Show(nullptr);
  }
}

TEST_F(EventGraphic, ClearingMidFadeDoesNotLeaveTheGraphicBusy) {
  Show(CharacterEntry(1, {1}, 2, static_cast<int>(AnimationType::FadeOut), 1.0f));
  Step(0.3);
  ASSERT_TRUE(graphic->IsEffecting());
  // The clear comes 0.3 s into a fade of 1 s and takes away the renderers that the fade works on.
  // The busy flag has to fall all the same.
  Show(nullptr);
  Frames(2);
  EXPECT_FALSE(graphic->IsEffecting()) << "the story's automatic advance would wait for ever";
}

TEST_F(EventGraphic, BlurCopiesOutliveAClearUntilRemoved) {
  Show(CharacterEntry(1, {1, 101}));
  Show(CharacterEntry(1, {1, 101}, 2, static_cast<int>(AnimationType::CharacterBlurOn), 0.4f));
  Frames(1);
  eng::Object* effects = graphic->SpecialEffects();
  // One copy for each of the four parts: red, green, eye and mouth.
  ASSERT_EQ(effects->childCount(), 4);
  for (eng::Object* copy : effects->children()) {
    auto* r = copy->GetComponent<eng::SpriteRenderer>();
    // Above the parts at 5 and below a still at 50.
    EXPECT_EQ(r->sortingOrder(), 40);
    EXPECT_EQ(r->material()->kind(), eng::MaterialKind::Blur);
    EXPECT_EQ(copy->GetComponent<eng::SpriteMask>(), nullptr) << "no stale eye mask";
  }
  // Longer than the 0.4 s given in the entry, so the copies have faded in fully.
  Step(0.5);
  EXPECT_NEAR(effects->child(0)->GetComponent<eng::SpriteRenderer>()->alpha(), 1, 0.01);
  Show(nullptr);
  Frames(1);
  // The copies hang under SpecialEffects and are not counted as parts, so a clear leaves them.
  // They go only through RemoveSpecialEffect, and a caller who forgets it keeps the blur on
  // screen.
  EXPECT_EQ(effects->childCount(), 4);
  EXPECT_EQ(graphic->object().childCount(), 1) << "only SpecialEffects is left";
  graphic->RemoveSpecialEffect();
  Step(0.6);
  EXPECT_EQ(effects->childCount(), 0);
}

}  // namespace
}  // namespace story_test
