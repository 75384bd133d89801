// The download scene on a fresh device: the missing packs come one after another with the
// counter, a failed pack says so and offers to try again, and the title scene follows.
#include <zip.h>

#include <filesystem>
#include <fstream>

#include "backend/scenes/download/zarn_download_scene.h"
#include "backend/title_flow_components.h"
#include "engine/core/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "framework/framework_components.h"
#include "storage/cache/cache_file_manager.h"
#include "tests/storage/fake_http.h"
#include "tests/storage/storage_engine.h"

namespace {
namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
}  // namespace

class DownloadSceneTest : public StorageTest {
 protected:
  void Configure(eng::Platform& p) override {
    // The built pictures and templates, with a cache-file table and a title scene of our own.
    const fs::path res = root / "res";
    const fs::path built = VELMORA_RESOURCES_DIR;
    fs::create_directories(res / "Scenes");
    fs::create_directories(res / "infos");
    for (const char* dir : {"SpriteAtlas", "Sprites", "Prefabs", "Sounds"})
      fs::create_directory_symlink(built / dir, res / dir);
    fs::copy_file(built / "Scenes/DownloadScene.xml", res / "Scenes/DownloadScene.xml");
    fs::copy_file(built / "infos/Tips.json", res / "infos/Tips.json");
    std::ofstream(res / "Scenes/ZarnTitleScene.xml") << "<Scene><Object name=\"Title\"/></Scene>";
    std::ofstream(res / "infos/CacheFiles.json") << R"({
      "1": {"dlPath": "cache/one.zip", "files": ["one.txt"]},
      "2": {"dlPath": "cache/two.zip", "files": ["two.txt"]},
      "3": {"dlPath": "cache/three.zip", "files": ["three.txt"]}})";
    p.http = &http;
    p.folders.resources = res;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      http.Poll();
      engine->Frame(1.0 / 60);
    }
  }
  eng::Object* Find(const std::string& path) {
    for (eng::Object* r : engine->scenes().active().roots())
      if (path.rfind(r->name() + "/", 0) == 0)
        if (eng::Object* o = r->Find(path.substr(r->name().size() + 1))) return o;
    return nullptr;
  }
  std::string TextOf(const std::string& path) {
    eng::Object* o = Find(path);
    return o ? o->GetComponent<eng::ui::Text>()->text() : "(missing " + path + ")";
  }
  void Start() {
    complaints = eng::SubscribeLog([this](eng::LogLevel level, std::string_view text) {
      if (level == eng::LogLevel::Complaint) ADD_FAILURE() << text;
    });
    RegisterFrameworkComponents(engine->registry());
    RegisterTitleFlowComponents(engine->registry());
    CacheFileManager::Instance().SetServer("http://content/", "cache/");
    eng::SceneManager::LoadScene("DownloadScene");
    Frames(2);  // the load, then the scene's start
  }
  static std::string Zip(const std::string& name);
  FakeHttp http;
  std::shared_ptr<void> complaints;
};

std::string DownloadSceneTest::Zip(const std::string& name) {
  const fs::path tmp = fs::temp_directory_path() / ("velmora-dl-" + std::to_string(::getpid()));
  int err = 0;
  zip_t* z = zip_open(tmp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  static const std::string body = "x";
  zip_file_add(z, name.c_str(), zip_source_buffer(z, body.data(), body.size(), 0), 0);
  zip_close(z);
  std::string bytes = Read(tmp);
  fs::remove(tmp);
  return bytes;
}

TEST_F(DownloadSceneTest, MissingPacksComeInOrderAndAFailureOffersARetry) {
  std::ofstream(root / "cache/two.txt") << "here already";
  http.answers["http://content/cache/one.zip"] = {.status = 500, .body = "busy"};
  http.answers["http://content/cache/three.zip"] = {.status = 200, .body = Zip("three.txt")};
  Start();
  auto* scene = Find("Canvas/Scene")->GetComponent<ZarnDownloadScene>();
  EXPECT_EQ(scene->Targets(), (std::vector<int>{1, 3}));
  EXPECT_EQ(TextOf("Canvas/Scene/_txtCounter"), "(1/2)");
  Frames(3);
  EXPECT_EQ(TextOf("Canvas/Scene/_txtMessage"), ZarnDownloadScene::FailedMessage);
  eng::Object* retry = Find("Canvas/Scene/_btnRetry");
  ASSERT_TRUE(retry->activeInHierarchy());
  Frames(30);
  EXPECT_EQ(engine->scenes().active().name(), "DownloadScene") << "a failure never moves on";

  http.answers["http://content/cache/one.zip"] = {.status = 200, .body = Zip("one.txt")};
  retry->GetComponent<eng::ui::Button>()->Press();
  EXPECT_FALSE(retry->activeInHierarchy());
  Frames(3);
  EXPECT_TRUE(CacheFileManager::Instance().Exists(1));
  EXPECT_EQ(TextOf("Canvas/Scene/_txtCounter"), "(2/2)");
  Frames(5);
  EXPECT_TRUE(CacheFileManager::Instance().Exists(3));
  EXPECT_EQ(engine->scenes().active().name(), "ZarnTitleScene");
  EXPECT_EQ(http.requests, (std::vector<std::string>{"http://content/cache/one.zip",
                                                     "http://content/cache/one.zip",
                                                     "http://content/cache/three.zip"}));
}

TEST_F(DownloadSceneTest, WithEveryPackPresentTheTitleFollowsAtOnce) {
  for (int i = 1; i <= 3; ++i)
    std::ofstream(root / "cache" /
                  (std::vector<std::string>{"one", "two", "three"}[i - 1] + ".txt"))
        << "x";
  Start();
  EXPECT_EQ(engine->scenes().active().name(), "ZarnTitleScene")
      << "with every pack present the title follows at once";
}
