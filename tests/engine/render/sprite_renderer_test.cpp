// Sprite renderers, masks and groups as the game's objects use them, drawn by the engine.
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/object.h"
#include "tests/engine/render/scene_fixture.h"

namespace eng::test {
namespace {

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};

class SpriteRendering : public SceneDraw {
 protected:
  SpriteRenderer* Make(const char* name, SpritePtr sprite, SortingLayer layer, int order,
                       Object* parent = nullptr) {
    auto* r = CreateObject(name, parent)->AddComponent<SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetSortingLayer(layer);
    r->SetSortingOrder(order);
    return r;
  }
};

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

  still->SetSortingLayer(SortingLayer::Default);
  DrawFrame();
  EXPECT_TRUE(Near(At(100, 100), kGreen));

  still->SetSortingLayer(SortingLayer::Event);
  still->SetSortingOrder(5);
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
  WritePicture("Sprites/eye", 4, 8, {0, 255, 0, 160},
               R"({"ppu": 0.01, "pivot": [0, 0.5], "size": [4, 8]})");
  auto face = Make("face", engine->assets().LoadSprite("Sprites/face"), SortingLayer::Event, 5);
  face->SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
  Object* eye = CreateObject("eye");
  auto* eyeRenderer = eye->AddComponent<SpriteRenderer>();
  eyeRenderer->SetSprite(engine->assets().LoadSprite("Sprites/eye"));
  eyeRenderer->SetSortingLayer(SortingLayer::Event);
  eyeRenderer->SetSortingOrder(5);
  auto* mask = eye->AddComponent<SpriteMask>();
  mask->SetSprite(eyeRenderer->sprite());
  mask->SetAlphaCutoff(0.5f);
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
  EXPECT_GT(At(140, 100).r, 50) << "the face shows through the eye again";
}

TEST_F(SpriteRendering, TemplatesNameSpritesByPathOrAtlas) {
  WritePicture("Sprites/UI/btn", 4, 4, {255, 255, 255, 255});
  WriteText("SpriteAtlas/UI/Common.atlas.json",
            R"({"size": [8, 8], "sprites": {"pill": {"rect": [0, 0, 4, 4], "ppu": 100,
               "pivot": [0.5, 0.5], "border": [1, 1, 1, 1], "size": [4, 4]}}})");
  WritePicture("SpriteAtlas/UI/Common", 8, 8, {255, 255, 255, 255});
  auto* r = CreateObject("r")->AddComponent<SpriteRenderer>();
  const FieldInfo* field = nullptr;
  r->Fields().ForEach([&](const FieldInfo& f) {
    if (f.name == "_sprite") field = &f;
  });
  ASSERT_NE(field, nullptr);
  std::string error;
  ASSERT_TRUE(field->setText(*r, "Sprites/UI/btn", &error)) << error;
  EXPECT_EQ(r->sprite()->name, "btn");
  ASSERT_TRUE(field->setText(*r, "SpriteAtlas/UI/Common:pill", &error)) << error;
  EXPECT_EQ(r->sprite()->name, "pill");
  EXPECT_EQ(r->sprite()->border[0], 1);
  EXPECT_FALSE(field->setText(*r, "Sprites/UI/nothing", &error));
  EXPECT_NE(error.find("Sprites/UI/nothing"), std::string::npos);
  EXPECT_EQ(TakeProblems().size(), 1u) << "one complaint for the missing sprite";
}

}  // namespace
}  // namespace eng::test
