// Resources by path: side files, atlases, complaints, texture lifetime and bundles.
#include "engine/assets/assets.h"

#include <gtest/gtest.h>

#include <future>

#include "engine/assets/bundle.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "tests/engine/render/scene_fixture.h"
#include "tests/support/zip_files.h"

namespace eng::test {
namespace {

class AssetLookup : public SceneDraw {};

// World size is pixels divided by ppu, so 40 by 20 at 50 gives 0.8 by 0.4. Without a side file the
// size is measured, ppu falls back to 100, and the name is the last part of the path. The
// extension is optional, and both spellings must lead to the same sprite object.
TEST_F(AssetLookup, SideFilesGiveSizePivotBorderAndPixelsPerUnit) {
  WritePicture("Sprites/UI/panel", 40, 20, {255, 255, 255, 255},
               R"({"ppu": 50, "pivot": [0.25, 1], "border": [4, 3, 2, 1], "size": [40, 20]})");
  WritePicture("Sprites/Story/Still/cg01", 16, 8, {9, 9, 9, 255});  // no side file
  auto& a = engine->assets();
  auto panel = a.LoadSprite("Sprites/UI/panel.png");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->ppu, 50);
  EXPECT_EQ(panel->pivot, (Vec2{0.25f, 1}));
  EXPECT_EQ(panel->border[0], 4);
  EXPECT_EQ(panel->border[3], 1);
  EXPECT_EQ(panel->worldSize(), (Vec2{0.8f, 0.4f}));
  EXPECT_EQ(a.LoadSprite("Sprites/UI/panel"), panel) << "one sprite while it is in use";
  auto still = a.LoadSprite("Sprites/Story/Still/cg01");
  ASSERT_TRUE(still);
  EXPECT_EQ(still->pixelSize(), (Vec2{16, 8})) << "measured from the picture";
  EXPECT_EQ(still->ppu, 100);
  EXPECT_EQ(still->name, "cg01");
}

// Four failed lookups leave two complaints: the repeated path is reported once, and FindSprite
// reports nothing. The atlas lookup names atlas and sprite joined by a colon, the same form that
// ResolveSprite takes.
TEST_F(AssetLookup, AMissingSpriteIsComplainedAboutOnce) {
  auto& a = engine->assets();
  EXPECT_FALSE(a.LoadSprite("Sprites/none"));
  EXPECT_FALSE(a.LoadSprite("Sprites/none"));
  EXPECT_FALSE(a.LoadAtlasSprite("SpriteAtlas/Story/Character01", "chara01_eye05"));
  EXPECT_FALSE(a.FindSprite("Sprites/other")) << "no complaint when asking whether it exists";
  auto problems = TakeProblems();
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("Sprites/none"), std::string::npos);
  EXPECT_NE(problems[1].find("Character01:chara01_eye05"), std::string::npos);
}

TEST_F(AssetLookup, SpritesOfOneAtlasShareItsPictureAfterTheTableIsGone) {
  WritePicture("SpriteAtlas/Common", 32, 16, {255, 255, 255, 255});
  WriteText("SpriteAtlas/Common.atlas.json",
            R"({"size": [32, 16], "sprites": {
                 "a": {"rect": [0, 0, 16, 16], "ppu": 1, "pivot": [0.5, 0.5], "border": [0,0,0,0], "size": [16, 16]},
                 "b": {"rect": [16, 0, 16, 16], "ppu": 1, "pivot": [0.5, 0.5], "border": [0,0,0,0], "size": [16, 16]}}})");
  auto& a = engine->assets();
  // Each call looks up the atlas by path on its own, yet both sprites must end up with one texture
  // object instead of a copy of the picture each.
  auto first = a.ResolveSprite("SpriteAtlas/Common:a");
  auto second = a.ResolveSprite("SpriteAtlas/Common:b");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->texture, second->texture);
}

TEST_F(AssetLookup, AnAtlasLookedUpIsHeldToTheEndOfTheFrame) {
  WritePicture("SpriteAtlas/Common", 32, 16, {255, 255, 255, 255});
  WriteText("SpriteAtlas/Common.atlas.json",
            R"({"size": [32, 16], "sprites": {
                 "a": {"rect": [0, 0, 16, 16], "ppu": 1, "pivot": [0.5, 0.5], "border": [0,0,0,0], "size": [16, 16]}}})");
  auto& a = engine->assets();
  // A weak pointer is used because a shared one would itself keep the table alive and hide whether
  // the assets let go of it.
  std::weak_ptr<const SpriteAtlas> looked = a.LoadAtlas("SpriteAtlas/Common");
  auto sprite = a.ResolveSprite("SpriteAtlas/Common:a");
  ASSERT_FALSE(looked.expired()) << "a template's next sprite finds the table already read";
  EXPECT_EQ(a.LoadAtlas("SpriteAtlas/Common"), looked.lock());
  // The sprite is still held across this frame. It must keep the picture alive without keeping the
  // whole table alive.
  Frames(1);
  EXPECT_TRUE(looked.expired()) << "let go once the frame is over";
  EXPECT_TRUE(sprite->texture) << "its sprites keep their picture";
}

// The rectangle is x, y, width, height in pixels, and Uv returns two corners as fractions of the
// picture. For the eye at [34, 2, 10, 6] in 64 by 32 that is 34/64 and 2/32, then 44/64 and 8/32.
// A missing atlas is not reported, while the table with an empty rectangle is, which makes one
// problem in all.
TEST_F(AssetLookup, AtlasSpritesComeFromTheirRectangles) {
  WritePicture("SpriteAtlas/Story/Character01", 64, 32, {255, 255, 255, 255});
  WriteText("SpriteAtlas/Story/Character01.atlas.json",
            R"({"size": [64, 32], "sprites": {
                 "chara01_body": {"rect": [2, 2, 30, 28], "ppu": 1, "pivot": [0.5, 0], "border": [0,0,0,0], "size": [30, 28]},
                 "chara01_eye05": {"rect": [34, 2, 10, 6], "ppu": 1, "pivot": [0.5, 0.5], "border": [0,0,0,0], "size": [10, 6]}}})");
  WriteText("SpriteAtlas/Broken.atlas.json", R"({"sprites": {"x": {"rect": [0, 0, 0, 0]}}})");
  WritePicture("SpriteAtlas/Broken", 4, 4, {0, 0, 0, 255});
  auto atlas = engine->assets().LoadAtlas("SpriteAtlas/Story/Character01");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->spriteCount(), 2);
  auto eye = atlas->GetSprite("chara01_eye05");
  ASSERT_TRUE(eye);
  float uv[4];
  eye->Uv(uv);
  EXPECT_FLOAT_EQ(uv[0], 34 / 64.f);
  EXPECT_FLOAT_EQ(uv[1], 2 / 32.f);
  EXPECT_FLOAT_EQ(uv[2], 44 / 64.f);
  EXPECT_FLOAT_EQ(uv[3], 8 / 32.f);
  EXPECT_FALSE(atlas->GetSprite("chara01_eye99"));
  EXPECT_FALSE(engine->assets().LoadAtlas("SpriteAtlas/Story/Still_5")) << "missing: no atlas";
  EXPECT_FALSE(engine->assets().LoadAtlas("SpriteAtlas/Broken"));
  EXPECT_EQ(TakeProblems().size(), 1u) << "the malformed table is reported";
}

TEST_F(AssetLookup, TexturesLoadWhenFirstDrawnAndGoWhenUnused) {
  REQUIRE_GPU();
  WritePicture("Sprites/bg", 8, 8, {255, 0, 0, 255});
  auto& a = engine->assets();
  Object* o = CreateObject("bg");
  // The test keeps no pointer to the sprite, so destroying the object lets go of the last use
  // outside the assets. A local variable here would keep the texture loaded and break the final
  // count.
  o->AddComponent<SpriteRenderer>()->SetSprite(a.LoadSprite("Sprites/bg"));
  EXPECT_EQ(a.loadedTextureCount(), 0) << "not before it is drawn";
  DrawFrame();
  EXPECT_EQ(a.loadedTextureCount(), 1);
  Destroy(o);
  Frames(1);
  EXPECT_EQ(a.loadedTextureCount(), 0);
}

// Decodes with the real decoder once the test lets it.
class GatedDecoder : public ImageDecoder {
 public:
  // Only a reference is kept, so the real decoder has to outlive this one.
  explicit GatedDecoder(ImageDecoder& real) : real_(real) {}
  bool Decode(std::span<const uint8_t> bytes, Image& out) override {
    // A shared future can be waited on repeatedly, so once the gate is open later decodes pass
    // straight through.
    gate_.wait();
    return real_.Decode(bytes, out);
  }
  bool WritePng(const Image& image, const char* path) override {
    return real_.WritePng(image, path);
  }
  // To be called once per decoder, since a promise throws when its value is set a second time.
  void Open() { open_.set_value(); }

 private:
  ImageDecoder& real_;
  std::promise<void> open_;
  // Initialised from open_, which therefore has to be declared before it.
  std::shared_future<void> gate_ = open_.get_future().share();
};

// Holds a decode back on purpose, so that a frame is certain to be drawn while the picture is
// unfinished. At a ppu of 0.01 the 8 pixel picture is 800 units wide, large enough for the sampled
// pixel to lie inside it.
TEST_F(AssetLookup, APictureDecodingOnAWorkerIsLeftOutOfFramesUntilItIsReady) {
  REQUIRE_GPU();
  WritePicture("Sprites/bg", 8, 8, {255, 0, 0, 255}, R"({"ppu": 0.01, "size": [8, 8]})");
  GatedDecoder gated(decoder);
  // Works on a copy of the sprite, because its texture is replaced below by one that uses the
  // gated decoder. The sprite from the assets stays as it was.
  auto sprite = std::make_shared<Sprite>(*engine->assets().LoadSprite("Sprites/bg"));
  auto texture =
      std::make_shared<Texture>(Gpu::Get().device(), &gated, root / "Sprites/bg.png", 8, 8);
  sprite->texture = texture;
  CreateObject("bg")->AddComponent<SpriteRenderer>()->SetSprite(sprite);
  texture->Prefetch();
  DrawFrame();  // would never return if the frame waited for the decode
  EXPECT_FALSE(texture->decoded());
  EXPECT_FALSE(texture->loaded());
  EXPECT_TRUE(Near(At(100, 100), {0, 0, 0, 255})) << "left out while it decodes";
  // The gate has to open first. The decode cannot end while Decode waits on it, and the picture is
  // expected to be ready as soon as FinishDecode returns.
  gated.Open();
  texture->FinishDecode();
  EXPECT_TRUE(texture->decoded());
  DrawFrame();
  EXPECT_TRUE(texture->loaded());
  EXPECT_TRUE(Near(At(100, 100), {255, 0, 0, 255})) << "drawn in the first frame after";
}

// Without a side file the size must be read from the picture, so bad bytes already fail the load.
// With one, the size is known and the failure moves to the first draw. The same path is used both
// times, so the earlier failure must not stop the later load.
TEST_F(AssetLookup, NotAPictureIsAnErrorNotACrash) {
  REQUIRE_GPU();
  WriteText("Sprites/bad.png", "this is no picture");
  auto sprite = engine->assets().LoadSprite("Sprites/bad");
  EXPECT_FALSE(sprite);
  EXPECT_FALSE(engine->assets().SpriteFromBytes("x", std::vector<uint8_t>{1, 2, 3}));
  auto problems = TakeProblems();
  ASSERT_GE(problems.size(), 1u);
  EXPECT_NE(problems[0].find("bad.png"), std::string::npos);

  // With a side file the sprite exists, and its picture fails only when drawn.
  WriteText("Sprites/bad.sprite.json", R"({"ppu": 0.01, "size": [8, 8]})");
  auto late = engine->assets().LoadSprite("Sprites/bad");
  ASSERT_TRUE(late);
  CreateObject("bad")->AddComponent<SpriteRenderer>()->SetSprite(late);
  DrawFrame();
  EXPECT_TRUE(Near(At(100, 100), {0, 0, 0, 255})) << "no white box in its place";
  // The earlier problems were already taken, so this one comes from the second half of the test.
  EXPECT_EQ(TakeProblems().size(), 1u);
}

using vtest::WriteZip;

// Packs three files into a bundle and reads them back, first opened directly and then in the
// background. The listing has two names, not three, because extensions are dropped and the picture
// and its side file count as one asset.
TEST_F(AssetLookup, BundlesOpenAtOnceOrInTheBackgroundAndUnload) {
  // A picture inside a bundle, made as the build would, plus a table.
  WritePicture("tmp/gift", 6, 4, {0, 0, 255, 255}, R"({"ppu": 1, "size": [6, 4]})");
  // The picture goes into the zip as a string built from a pair of iterators. Built from a bare
  // character pointer, it would end at the first zero byte.
  auto png = ReadFileBytes(root / "tmp/gift.png");
  auto file = WriteZip(root / "gifts.bundle",
                       {{"Sprites/Gift/gift.png", std::string(png.begin(), png.end())},
                        {"Sprites/Gift/gift.sprite.json", R"({"ppu": 1, "size": [6, 4]})"},
                        {"infos/gifts.json", R"({"count": 2})"}});
  auto bundle = AssetBundle::LoadFromFile(file);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->GetAllAssetNames(),
            (std::vector<std::string>{"Sprites/Gift/gift", "infos/gifts"}));
  EXPECT_EQ(bundle->LoadText("infos/gifts"), R"({"count": 2})");
  auto sprite = bundle->LoadSprite("Sprites/Gift/gift", engine->assets());
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->ppu, 1);
  EXPECT_EQ(sprite->pixelSize(), (Vec2{6, 4}));
  EXPECT_FALSE(bundle->LoadBytes("infos/none"));

  // With true, sprites already handed out lose their texture as well. The sprite object itself
  // lives on because the test still holds it, so code that keeps one must expect an empty texture.
  bundle->Unload(true);
  EXPECT_FALSE(bundle->loaded());
  EXPECT_FALSE(bundle->LoadText("infos/gifts"));
  EXPECT_FALSE(sprite->texture) << "its objects go with it";

  // Opens the same file again after the unload. The loop that waits runs no frames, so the request
  // has to finish without the engine's help.
  auto request = LoadBundleAsync(file);
  while (!request->isDone()) std::this_thread::yield();
  ASSERT_TRUE(request->bundle());
  EXPECT_TRUE(request->bundle()->Contains("infos/gifts"));

  // A file that is no zip and a file that does not exist each give an empty bundle and one
  // problem. The total of two also shows that asking for an absent asset, or reading after the
  // unload, is not reported.
  WriteText("junk.bundle", "not a zip at all");
  EXPECT_FALSE(AssetBundle::LoadFromFile(root / "junk.bundle"));
  auto bad = LoadBundleAsync(root / "missing.bundle");
  while (!bad->isDone()) std::this_thread::yield();
  EXPECT_FALSE(bad->bundle());
  EXPECT_EQ(TakeProblems().size(), 2u);
}

}  // namespace
}  // namespace eng::test
