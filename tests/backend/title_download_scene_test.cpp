// The download scene on a fresh device: the missing packs come one after another with the
// counter, a failed pack says so and offers to try again, and the title scene follows.
#include "backend/scenes/download/zarn_download_scene.h"
#include "storage/cache/cache_file_manager.h"
#include "tests/backend/title_flow_fixture.h"
#include "tests/support/zip_files.h"

namespace {
// Runs the download scene over a fake network whose answers are set per address, with a table of
// three one-file packs and an almost empty title scene in place of the built ones. A test settles
// which packs are missing by writing files into the cache folder before it loads the scene. It
// then follows the scene through its texts, the active scene's name and the addresses requested.
// The zips it serves hold one small file each, just enough to complete a pack.
std::string ZipOf(const std::string& name) {
  return vtest::ZipBytes({{name, "x"}});
}
}  // namespace

class DownloadSceneTest : public TitleFlowTest {
 protected:
  void SetUp() override {
    TitleFlowTest::SetUp();
    WriteResource("infos/CacheFiles.json", R"({
      "1": {"dlPath": "one.zip", "files": ["one.txt"]},
      "2": {"dlPath": "two.zip", "files": ["two.txt"]},
      "3": {"dlPath": "three.zip", "files": ["three.txt"]}})");
    WriteResource("Scenes/ZarnTitleScene.xml", "<Scene><Object name=\"Title\"/></Scene>");
    // The first scene's backend set-up points the cache files at the content server.
    BackendHooks::Get().settings.localContentBase = "http://content/";
    StartGame();
  }
};

TEST_F(DownloadSceneTest, MissingPacksComeInOrderAndAFailureOffersARetry) {
  // Pack 2 counts as present once its one file lies in the cache, so the targets are 1 and 3 and
  // the counter runs to 2, not 3.
  std::ofstream(root / "cache/two.txt") << "here already";
  http.answers["http://content/one.zip"] = {.status = 500, .body = "busy"};
  http.answers["http://content/three.zip"] = {.status = 200, .body = ZipOf("three.txt")};
  LoadScene("DownloadScene");
  auto* scene = Find("Canvas/Scene")->GetComponent<ZarnDownloadScene>();
  EXPECT_EQ(scene->Targets(), (std::vector<int>{1, 3}));
  EXPECT_EQ(TextOf("Canvas/Scene/_txtCounter"), "(1/2)");
  Frames(3);
  EXPECT_EQ(TextOf("Canvas/Scene/_txtMessage"), ZarnDownloadScene::FailedMessage);
  Step(2);
  EXPECT_EQ(SceneName(), "DownloadScene") << "a failure never moves on by itself";

  http.answers["http://content/one.zip"] = {.status = 200, .body = ZipOf("one.txt")};
  Tap("Canvas/Scene/_btnRetry");
  EXPECT_FALSE(Find("Canvas/Scene/_btnRetry")->activeInHierarchy());
  // Tap has already run a frame, so the first reading is taken before the loop. Later texts are
  // kept when they differ from the last one and the scene is still up; after the change TextOf
  // would give its no-text message.
  std::vector<std::string> counters{TextOf("Canvas/Scene/_txtCounter")};
  for (int i = 0; i < 20 && SceneName() == "DownloadScene"; ++i) {
    Frames(1);
    const std::string now = TextOf("Canvas/Scene/_txtCounter");
    if (SceneName() == "DownloadScene" && now != counters.back()) counters.push_back(now);
  }
  EXPECT_EQ(counters, (std::vector<std::string>{"(1/2)", "(2/2)"}));
  EXPECT_TRUE(CacheFileManager::Instance().Exists(1));
  EXPECT_TRUE(CacheFileManager::Instance().Exists(3));
  EXPECT_EQ(SceneName(), "ZarnTitleScene");
  EXPECT_EQ(http.requests,
            (std::vector<std::string>{"http://content/one.zip", "http://content/one.zip",
                                      "http://content/three.zip"}));
}

TEST_F(DownloadSceneTest, TheTipOnShowNamesItsTitleAndLightsItsPageMarker) {
  http.answers["http://content/one.zip"] = {.status = -1};
  LoadScene("DownloadScene");
  Frames(2);
  const std::string title = TextOf("Canvas/Scene/Tips/_txtTipsTitle");
  const eng::JsonValue tips = *eng::JsonValue::Parse(vtest::ReadFile(root / "res/infos/Tips.json"));
  // Which tip comes up is left open: its title has to match some entry of the table.
  bool known = false;
  for (const auto& tip : tips.Elements()) known |= tip["title"].ToString() == title;
  EXPECT_TRUE(known) << title;
  EXPECT_TRUE(Find("Canvas/Scene/_pagers/page0/imgHighlight")->activeInHierarchy());
  EXPECT_FALSE(Find("Canvas/Scene/_pagers/page1/imgHighlight")->activeInHierarchy());
}

TEST_F(DownloadSceneTest, WithEveryPackPresentTheTitleFollowsAtOnce) {
  for (const char* f : {"one.txt", "two.txt", "three.txt"})
    std::ofstream(root / "cache" / f) << "x";
  LoadScene("DownloadScene");
  EXPECT_EQ(SceneName(), "ZarnTitleScene");
}

class DownloadScenePicture : public DownloadSceneTest {
 protected:
  void Configure(eng::Platform& p) override {
    // The base Configure reads this flag to hand over the graphics and the screen size, so it is
    // set first.
    drawn = true;
    DownloadSceneTest::Configure(p);
  }
};

// The failed state as the player sees it: the message and a pink retry button under the gauge.
TEST_F(DownloadScenePicture, AFailedDownloadShowsItsRetryButton) {
  http.answers["http://content/one.zip"] = {.status = 500};
  LoadScene("DownloadScene");
  Step(1);
  const eng::Image image = Shot("download_failed");
  // Without an offscreen screen Shot returns an unfilled image; stopping here keeps At from
  // indexing pixels that do not exist.
  ASSERT_EQ(image.width, 563);
  eng::Object* retry = Find("Canvas/Scene/_btnRetry");
  ASSERT_TRUE(retry->activeInHierarchy());
  // Right of the label on the button, 880 units (440 px) below the middle of the screen.
  const auto pink = At(image, 563 / 2 + 93, 1218 / 2 + 450);
  // The point read is x = 281 + 93 = 374, y = 609 + 450 = 1059. White would pass the red test too,
  // so the low green is what tells pink from the label.
  EXPECT_GT(pink[0], 200) << pink[0] << "," << pink[1] << "," << pink[2];
  EXPECT_LT(pink[1], 160) << pink[0] << "," << pink[1] << "," << pink[2];
}
