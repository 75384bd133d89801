/*
 * Looks up sprites, sounds, tables and bundles in a small folder tree built anew for each test,
 * with a resources, a cache and a streaming folder. SetUp writes the two info tables and one
 * bundle and then restarts the engine, so the tables are in place when it starts. Pictures and
 * sounds are short texts that the fake decoder and audio device turn into a width or a length.
 * Sources of the same name get different numbers, so the number that comes back tells which one
 * was used.
 */
#include "storage/assets/asset_bundle_manager.h"
#include "storage/assets/file_manager.h"
#include "tests/storage/fake_media.h"
#include "tests/storage/storage_engine.h"

namespace {
namespace fs = std::filesystem;

// Width of a sprite made from an "IMG <width>" picture, or -1 for none.
int Width(const eng::SpritePtr& s) {
  // With -1 for a null sprite, a failed lookup shows up as a wrong number and does not crash the
  // test on a null pointer.
  return s ? static_cast<int>(s->rect.width) : -1;
}
}  // namespace

class AssetLookupTest : public StorageTest {
 protected:
  void Configure(eng::Platform& p) override {
    p.images = &images;
    p.audio = &audio;
    p.folders.resources = root / "res";
    p.folders.streamingAssets = root / "streaming";
  }
  void SetUp() override {
    StorageTest::SetUp();
    res = root / "res";
    cache = root / "cache";
    // The three kinds of entry matter. st04 names its bundle under "Sprites", while st05 and se_b
    // have an empty bundle name in their own table and find stills.ab only through "All".
    WriteText(res / "infos/FileInfos.json",
              R"({"Files":{},"SpriteAtlas":{},"Sounds":{"se_b":{"AssetBundle":""}},)"
              R"("Sprites":{"st04":{"AssetBundle":"stills.ab"},"st05":{"AssetBundle":""}},)"
              R"("All":{"st05":{"AssetBundle":"stills.ab"},"se_b":{"AssetBundle":"stills.ab"}}})");
    // stills.ab is listed under both 1 and 3 on purpose, so that the number lookup has a duplicate
    // to decide.
    WriteText(res / "infos/CacheFiles.json",
              R"({"1":{"files":[],"files_Android":["stills.ab","a.png"]},)"
              R"("2":{"files":["b.png"]},"3":{"files_Android":["stills.ab"]}})");
    WriteZip(cache / "stills.ab", {{"Sprites/Story/Still/st04.png", "IMG 9"},
                                   {"Sprites/Story/Still/st05.png", "IMG 11"},
                                   {"Sounds/se_b.ogg", "0.25"}});
    Restart();
  }
  FileManager& files() { return FileManager::Instance(); }

  FakeImageDecoder images;
  FakeAudioDevice audio;
  fs::path res, cache;
};

TEST_F(AssetLookupTest, SpritesComeFromResourcesThenCacheFilesThenTheNamedBundle) {
  WriteText(res / "Sprites/Story/Still/st01.png", "IMG 7");
  WriteText(cache / "st01.jpg", "IMG 3");  // the resource wins
  WriteText(cache / "st02.jpg", "IMG 3");
  WriteText(cache / "st02.png", "IMG 5");
  WriteText(cache / "st03.png", "IMG 5");
  EXPECT_EQ(Width(files().GetSpriteFromFile("Sprites/Story/Still/st01")), 7);
  EXPECT_EQ(Width(files().GetSpriteFromFile("Sprites/Story/Still/st02")), 3) << ".jpg first";
  EXPECT_EQ(Width(files().GetSpriteFromFile("Sprites/Story/Still/st03")), 5);
  // Neither st04 nor st05 exists as a loose file, so the widths 9 and 11 can only come from inside
  // stills.ab.
  EXPECT_EQ(Width(files().GetSpriteFromFile("Sprites/Story/Still/st04")), 9) << "Sprites entry";
  EXPECT_EQ(Width(files().GetSpriteFromFile("Sprites/Story/Still/st05")), 11) << "All entry";
  EXPECT_EQ(files().GetSpriteFromFile("Sprites/Story/Still/st06"), nullptr);
  EXPECT_EQ(files().GetSpriteFromFile(""), nullptr);
  // Same name in another folder: the sprite made from the file the first time.
  EXPECT_EQ(files().GetSpriteFromFile("Sprites/Other/st02"),
            files().GetSpriteFromFile("Sprites/Story/Still/st02"));
}

TEST_F(AssetLookupTest, LocalFilesMustBePicturesInsideTheCacheOrDataFolders) {
  WriteText(cache / "ad01.png", "IMG 4");
  WriteText(cache / "ad01.png.jpg", "IMG 8");  // a name with an extension is not probed
  // An error page saved under a picture's name has to give null, not a sprite.
  WriteText(cache / "broken.png", "<html>not found</html>");
  WriteText(root / "outside.png", "IMG 6");
  EXPECT_EQ(Width(files().GetSpriteFromFile("ad01.png")), 4);
  EXPECT_EQ(files().GetSpriteFromFile("broken.png"), nullptr);
  // outside.png exists and holds a valid picture, so null here comes from where it lies. The three
  // calls try a full path, a ".." after the cache folder and a ".." inside a resource name.
  EXPECT_EQ(files().GetSpriteFromLocalFile((root / "outside.png").string()), nullptr);
  EXPECT_EQ(files().GetSpriteFromLocalFile((cache / "../outside.png").string()), nullptr);
  EXPECT_EQ(files().GetSpriteFromFile("Sprites/../../outside.png"), nullptr);
  auto sprite = files().GetSpriteFromLocalFile((cache / "ad01.png").string(), 0, 1);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->ppu, 100);
  // The test still holds the sprite, so the object lives on, but without its texture. Code that
  // keeps a sprite past the unload must expect that.
  files().UnloadJpgPngSprite("ad01.png");
  EXPECT_EQ(sprite->texture, nullptr) << "the texture goes with the unload";
}

TEST_F(AssetLookupTest, SoundsTablesAndCacheFileNumbers) {
  WriteText(res / "Sounds/se_a.ogg", "0.5");
  auto clip = files().GetAudioClip("Sounds/se_a");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "se_a");
  auto fromBundle = files().GetAudioClip("Sounds/se_b");  // empty Sounds entry: the All entry
  ASSERT_NE(fromBundle, nullptr);
  // The length 0.25 is the content of se_b.ogg in stills.ab, which identifies the bundle as the
  // source.
  EXPECT_DOUBLE_EQ(fromBundle->Length(), 0.25);
  EXPECT_EQ(files().GetAudioClip("Sounds/se_c"), nullptr);

  EXPECT_EQ(files().GetCacheFileID("stills.ab"), 3) << "listed by 1 and 3";
  EXPECT_EQ(files().GetCacheFileID("a.png"), 1);
  // 0 is the answer for a name that no entry lists, so it cannot serve as a cache number.
  EXPECT_EQ(files().GetCacheFileID("nowhere"), 0);

  EXPECT_EQ(FileManager::GetLatestPravikJsonFile("conf_se"), "");
  WriteText(cache / "AppJSON/conf_se.json", R"({"1":"new"})");
  EXPECT_EQ(FileManager::GetLatestPravikJsonFile("conf_se"), R"({"1":"new"})");
  WriteText(res / "infos/pravik/conf_se.json", R"({"1":"built"})");
  // The time is set by hand because the two files are written within moments of each other, too
  // close to rely on. An hour older, the downloaded copy must lose to the built-in one.
  fs::last_write_time(
      cache / "AppJSON/conf_se.json",
      fs::last_write_time(res / "infos/pravik/conf_se.json") - std::chrono::hours(1));
  EXPECT_EQ(FileManager::GetLatestPravikJsonFile("conf_se"), R"({"1":"built"})") << "copy older";
}

TEST_F(AssetLookupTest, BundlesOpenOnceFromTheCacheBeforeTheStreamingAssets) {
  WriteZip(root / "streaming/stills.ab", {{"Sprites/Story/Still/st04.png", "IMG 2"}});
  EXPECT_EQ(AssetBundleManager::getAssetBundle(""), nullptr);
  EXPECT_EQ(Width(AssetBundleManager::GetSprite("st04", "stills.ab")), 9) << "the cache's file";
  // Deleting the file separates two cases. The next call must still answer 9 from the open bundle,
  // and after the unload the lookup finds only the streaming copy with width 2.
  fs::remove(cache / "stills.ab");
  EXPECT_EQ(Width(AssetBundleManager::GetSprite("st04", "stills.ab")), 9) << "already open";
  AssetBundleManager::Unload("stills.ab", false);
  EXPECT_EQ(Width(AssetBundleManager::GetSprite("st04", "stills.ab")), 2) << "opened again";

  // A key without a file stays unregistered; a file that is no bundle registers an empty one.
  EXPECT_EQ(AssetBundleManager::getAssetBundle("later.ab"), nullptr);
  WriteText(cache / "broken.ab", "not a zip");
  EXPECT_EQ(AssetBundleManager::getAssetBundle("broken.ab"), nullptr);
  WriteZip(cache / "later.ab", {{"x.txt", "x"}});
  WriteZip(cache / "broken.ab", {{"x.txt", "x"}});
  EXPECT_NE(AssetBundleManager::getAssetBundle("later.ab"), nullptr);
  EXPECT_EQ(AssetBundleManager::getAssetBundle("broken.ab"), nullptr) << "until unloaded";
  // The order is that of registration. later.ab comes last because its first, failed call left no
  // entry, while broken.ab took its place when it failed.
  EXPECT_EQ(AssetBundleManager::GetAllLoadedAssetBundle(),
            (std::vector<std::string>{"stills.ab", "broken.ab", "later.ab"}));
  EXPECT_EQ(AssetBundleManager::getAssetBundle("../files/x.ab"), nullptr);

  int calls = 0;
  // got starts out non-null, so finding null at the end proves that the callback delivered it.
  eng::AtlasPtr got = std::make_shared<eng::SpriteAtlas>("x");
  AssetBundleManager::GetSpriteAtlasAsync("Item", "", [&](const eng::AtlasPtr&) { ++calls; });
  EXPECT_EQ(calls, 0) << "an empty key never calls back";
  AssetBundleManager::GetSpriteAtlasAsync("Item", "missing.ab", [&](eng::AtlasPtr a) {
    ++calls;
    got = std::move(a);
  });
  // No frame has run since the call, so the callback for a missing bundle comes before
  // GetSpriteAtlasAsync returns.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, nullptr);
}
