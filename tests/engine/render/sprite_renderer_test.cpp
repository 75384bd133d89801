// Sprite renderers, masks and groups as the game's objects use them, drawn by the engine.
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "tests/engine/render/scene_fixture.h"

namespace eng::test {
namespace {

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};

// The drawing tests place sprites around the world origin, which lands at pixel (100, 100) of the
// 200 x 200 screen; pixel rows count from the top. At reads the last frame drawn, so a changed
// renderer needs another DrawFrame before it is checked.
class SpriteRendering : public SceneDraw {
 protected:
  // Puts a renderer on a new object, a root when parent is null. The object keeps the component;
  // the returned pointer just lets a test change it later.
  SpriteRenderer* Make(const char* name, SpritePtr sprite, SortingLayer layer, int order,
                       Object* parent = nullptr) {
    auto* r = CreateObject(name, parent)->AddComponent<SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetSortingLayer(layer);
    r->SetSortingOrder(order);
    return r;
  }
};

// With size 100 / ppu 1 and the pivot in its lower left corner, the sprite covers (0, 0) to (100,
// 100). So (99, 99) is just inside, (106, 50) is 6 units past the right edge, and pixel (98, 105)
// is left of and below the origin.
TEST_F(SpriteRendering, ASpriteIsDrawnAtItsSizeOverItsPixelsPerUnit) {
  REQUIRE_GPU();
  // 100 px at ppu 1 is 100 units; at ppu 100 it is 1 unit.
  WritePicture("Sprites/big", 100, 100, {255, 0, 0, 255},
               R"({"ppu": 1, "pivot": [0, 0], "border": [0,0,0,0], "size": [100, 100]})");
  auto sprite = engine->assets().LoadSprite("Sprites/big");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->worldSize(), (Vec2{100, 100}));
  Make("bg", sprite, SortingLayer::Default, 0);
  DrawFrame();
  // Pivot at the lower left, at the world origin (screen centre); 100 units wide.
  Vec2 far = Screen({99, 99}), beyond = Screen({106, 50});
  EXPECT_TRUE(Near(At(int(far.x), int(far.y)), kRed));
  EXPECT_TRUE(Near(At(int(beyond.x), int(beyond.y)), kBlack));
  EXPECT_TRUE(Near(At(98, 105), kBlack)) << "nothing left of or below the pivot";
}

// Both pictures are 8 / 0.01 = 800 units wide and cover the centre pixel, so its colour tells
// which one is in front.
TEST_F(SpriteRendering, LayersOrdersAndGroupsDecideWhatIsInFront) {
  REQUIRE_GPU();
  WritePicture("Sprites/red", 8, 8, {255, 0, 0, 255}, R"({"ppu": 0.01, "size": [8, 8]})");
  WritePicture("Sprites/green", 8, 8, {0, 255, 0, 255}, R"({"ppu": 0.01, "size": [8, 8]})");
  auto red = engine->assets().LoadSprite("Sprites/red");
  auto green = engine->assets().LoadSprite("Sprites/green");
  // A character of two parts in a group at Event 5, a still at Event 50, a bubble on UI.
  Object* chara = CreateObject("chara");
  chara->AddComponent<SortingGroup>()->SetSortingLayer(SortingLayer::Event);
  chara->GetComponent<SortingGroup>()->SetSortingOrder(5);
  SpriteRenderer* body = Make("body", green, SortingLayer::Event, 100, chara);
  SpriteRenderer* still = Make("still", red, SortingLayer::Event, 50);
  DrawFrame();
  EXPECT_TRUE(Near(At(100, 100), kRed)) << "the group's own order 5 counts, not its part's 100";

  // Default lies behind Event, so the layer decides before the orders 50 and 5 are compared.
  still->SetSortingLayer(SortingLayer::Default);
  DrawFrame();
  EXPECT_TRUE(Near(At(100, 100), kGreen));

  still->SetSortingLayer(SortingLayer::Event);
  still->SetSortingOrder(5);
  // With the group off, body sorts by its own layer and order. Both renderers now stand at Event
  // 5, which leaves z to tell them apart.
  chara->GetComponent<SortingGroup>()->SetEnabled(false);
  body->SetSortingOrder(5);
  still->transform().SetLocalPosition({0, 0, -1});
  DrawFrame();
  EXPECT_TRUE(Near(At(100, 100), kRed)) << "same order: smaller z is in front";

  still->SetAlpha(0);
  DrawFrame();
  EXPECT_TRUE(Near(At(100, 100), kGreen));
  EXPECT_EQ(engine->drawCalls(), 1) << "a clear sprite is not drawn";
}

TEST_F(SpriteRendering, AnEyeMaskCutsThePartsBelowIt) {
  REQUIRE_GPU();
  // The eye part and its mask cover the right half; the face part is visible outside it.
  WritePicture("Sprites/face", 8, 8, {255, 0, 0, 255}, R"({"ppu": 0.01, "size": [8, 8]})");
  // Alpha 160 is 160 / 255 = 0.63, between the cutoffs 0.5 and 0.7 used below, so moving the
  // cutoff turns the mask shape on and off with the same picture. Pivot x 0 puts the left edge at
  // the world origin.
  WritePicture("Sprites/eye", 4, 8, {0, 255, 0, 160},
               R"({"ppu": 0.01, "pivot": [0, 0.5], "size": [4, 8]})");
  auto face = Make("face", engine->assets().LoadSprite("Sprites/face"), SortingLayer::Event, 5);
  face->SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
  Object* eye = CreateObject("eye");
  // This renderer keeps the default mask interaction, so the mask does not cut the eye itself,
  // although both share Event 5.
  auto* eyeRenderer = eye->AddComponent<SpriteRenderer>();
  eyeRenderer->SetSprite(engine->assets().LoadSprite("Sprites/eye"));
  eyeRenderer->SetSortingLayer(SortingLayer::Event);
  eyeRenderer->SetSortingOrder(5);
  auto* mask = eye->AddComponent<SpriteMask>();
  mask->SetSprite(eyeRenderer->sprite());
  mask->SetAlphaCutoff(0.5f);
  // The range runs from Event 3 up to Event 5 and must take in the face at Event 5; its front end
  // counts as inside.
  mask->SetCustomRange(true);
  mask->SetFrontSorting(SortingLayer::Event, 5);
  mask->SetBackSorting(SortingLayer::Event, 3);
  DrawFrame();
  EXPECT_TRUE(Near(At(60, 100), kRed)) << "outside the eye";
  // Over the eye only the eye's own half-clear green shows, over black.
  Rgba over = At(140, 100);
  EXPECT_LT(over.r, 10);
  EXPECT_GT(over.g, 100);

  mask->SetAlphaCutoff(0.7f);  // above the eye's alpha: the mask shape vanishes
  DrawFrame();
  // Under green of alpha 0.63, the face's red keeps about 255 * 0.37 = 95; while the mask cuts the
  // face it stays below 10.
  EXPECT_GT(At(140, 100).r, 50) << "the face shows through the eye again";
}

TEST_F(SpriteRendering, FlippingMirrorsAndSlicingSizesTheSprite) {
  REQUIRE_GPU();
  // Left half red, right half green.
  Image image{2, 1, {255, 0, 0, 255, 0, 255, 0, 255}};
  auto sprite = engine->assets().SpriteFromImage("halves", std::move(image), 0.01f);
  auto* r = Make("halves", sprite, SortingLayer::Default, 0);  // 200 x 100 units
  DrawFrame();
  EXPECT_TRUE(Near(At(90, 100), kRed));
  EXPECT_TRUE(Near(At(110, 100), kGreen));
  r->SetFlip(true, false);
  DrawFrame();
  EXPECT_TRUE(Near(At(90, 100), kGreen));
  EXPECT_TRUE(Near(At(110, 100), kRed));
  r->SetFlip(false, false);
  r->SetDrawMode(SpriteDrawMode::Sliced);
  // 800 units centred on the origin reach from -400 to 400, so -350 is inside and -450 outside. At
  // its plain 200 units the sprite would end at -100.
  r->SetSize({800, 100});
  DrawFrame();
  Vec2 left = Screen({-350, 0}), outside = Screen({-450, 0});
  EXPECT_TRUE(Near(At(int(left.x), 100), kRed)) << "stretched to its size";
  EXPECT_TRUE(Near(At(int(outside.x), 100), kBlack));
}

// Sprite names are resolved while the template is parsed, so the pictures and the atlas file must
// be on disk before Parse. A name with a colon picks one entry from an atlas; a plain path is a
// picture of its own.
TEST_F(SpriteRendering, TemplatesNameSpritesLayersAndMaterials) {
  WritePicture("Sprites/UI/btn", 4, 4, {255, 255, 255, 255});
  WriteText("SpriteAtlas/Story/Character01.atlas.json",
            R"({"size": [8, 8], "sprites": {"chara01_eye01": {"rect": [0, 0, 4, 4], "ppu": 1,
               "pivot": [0.5, 0.5], "border": [1, 1, 1, 1], "size": [4, 4]}}})");
  WritePicture("SpriteAtlas/Story/Character01", 8, 8, {255, 255, 255, 255});
  ASSERT_TRUE(Templates::Parse("Prefabs/Eye", R"(<Object name="Eye">
      <SpriteRenderer _sprite="SpriteAtlas/Story/Character01:chara01_eye01" _sortingLayer="Event"
                      _sortingOrder="5" _maskInteraction="VisibleOutsideMask" _material="Blur"/>
      <SpriteMask _sprite="Sprites/UI/btn" _alphaCutoff="0.62" _isCustomRangeActive="true"
                  _frontSortingLayer="Event" _frontSortingOrder="5" _backSortingLayer="Event"
                  _backSortingOrder="3"/>
    </Object>)",
                               nullptr));
  Object* eye = Templates::Instantiate("Prefabs/Eye");
  ASSERT_TRUE(eye);
  auto* r = eye->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(r && r->sprite());
  EXPECT_EQ(r->sprite()->name, "chara01_eye01");
  EXPECT_EQ(r->sortingLayer(), SortingLayer::Event);
  EXPECT_EQ(r->sortingOrder(), 5);
  EXPECT_EQ(r->maskInteraction(), MaskInteraction::VisibleOutsideMask);
  ASSERT_TRUE(r->material());
  EXPECT_EQ(r->material()->kind(), MaterialKind::Blur);
  auto* m = eye->GetComponent<SpriteMask>();
  ASSERT_TRUE(m && m->sprite());
  EXPECT_FLOAT_EQ(m->alphaCutoff(), 0.62f);
  EXPECT_EQ(m->backSortingOrder(), 3);

  std::string error;
  EXPECT_FALSE(Templates::Parse("Prefabs/Missing",
                                "<Object>\n<SpriteRenderer _sprite=\"Sprites/UI/none\"/></Object>",
                                &error));
  EXPECT_NE(error.find("Prefabs/Missing.xml:2"), std::string::npos) << error;
  EXPECT_NE(error.find("Sprites/UI/none"), std::string::npos) << error;
  auto problems = TakeProblems();
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems[0].find("Sprites/UI/none"), std::string::npos);
}

}  // namespace
}  // namespace eng::test
