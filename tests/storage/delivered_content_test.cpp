// The content a first start downloads, as the resource build delivers it: the built cache-file
// table, the local server's archives, and the share pictures and ending music that the game then
// finds in its cache directory and nowhere else.
#include <fstream>
#include <sstream>

#include "desktop/audio.h"
#include "desktop/http.h"
#include "desktop/journal.h"
#include "desktop/window_images.h"
#include "engine/assets/assets.h"
#include "engine/assets/texture.h"
#include "engine/core/json.h"
#include "storage/assets/file_manager.h"
#include "storage/audio/audio_manager.h"
#include "storage/audio/sound_keys.h"
#include "storage/cache/cache_file_manager.h"
#include "tests/storage/storage_engine.h"
#include "velmora_server/server.h"

namespace {
namespace fs = std::filesystem;
using CacheFile::StatusCode;
const fs::path kResources = VELMORA_RESOURCES_DIR;
}  // namespace

class DeliveredContentTest : public StorageTest {
 protected:
  void Configure(eng::Platform& p) override {
    p.http = &http;
    p.images = &decoder;
    p.audio = &audio;
    p.folders.resources = kResources;
  }
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kResources / "infos/CacheFiles.json"))
        << "build the resources and the programs first";
    server = std::make_unique<velmora_server::Server>(
        velmora_server::Options{.dataDir = serverData, .contentDir = kResources / "ServerContent"});
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
    StorageTest::SetUp();
    journal.SetCapturing(true);
    // As the game's backend settings give them: the content server's base and "/".
    CacheFileManager::Instance().SetServer(server->BaseUrl(), "/");
  }
  void TearDown() override {
    StorageTest::TearDown();
    server.reset();
    fs::remove_all(serverData);
  }
  StatusCode Download(int no) {
    auto& cache = CacheFileManager::Instance();
    cache.ResetStatus();
    cache.Download(no);
    for (int i = 0; i < 600 && cache.GetStatus() == StatusCode::CONNECTING; ++i) {
      engine->Frame(1.0 / 60);
      usleep(2000);
    }
    return cache.GetStatus();
  }
  // Bytes of the archive that the table's Android path names on the local server.
  static double ServedBytes(int no) {
    auto table = eng::JsonValue::Parse(vtest::ReadFile(kResources / "infos/CacheFiles.json"));
    std::string path = (*table)[std::to_string(no)]["dlPath_Android"].ToString();
    while (!path.empty() && path.front() == '/') path.erase(0, 1);
    std::error_code ec;
    return static_cast<double>(fs::file_size(kResources / "ServerContent" / path, ec));
  }
  std::vector<std::string> MusicPlayed() {
    std::vector<std::string> names;
    for (const std::string& e : journal.Take())
      if (e.find("\"music\"") != std::string::npos) names.push_back(e);
    return names;
  }

  desk::CurlHttp http;
  desk::SdlImageDecoder decoder;
  desk::Journal journal;
  desk::SilentAudioDevice audio{&journal};
  std::unique_ptr<velmora_server::Server> server;
  const fs::path serverData =
      fs::temp_directory_path() / ("velmora-delivered-" + std::to_string(getpid()));
};

TEST_F(DeliveredContentTest, FirstStartDownloadsTheSharePicturesAndTheEndingMusic) {
  auto& cache = CacheFileManager::Instance();
  ASSERT_EQ(cache.Count(), 2);
  EXPECT_FALSE(cache.Exists(1));
  EXPECT_FALSE(cache.Exists(2));
  // Neither ships with the game: only the download brings them.
  EXPECT_FALSE(eng::Assets::Current().FindSprite("Sprites/Sns/end1"));
  EXPECT_EQ(FileManager::Instance().GetAudioClip(SoundKeys::BGM_END1), nullptr);
  EXPECT_GT(cache.GetNotExistAllFileSize(), 1.0f) << "the archives weigh megabytes";

  for (int no : {1, 2}) {
    ASSERT_EQ(Download(no), StatusCode::SUCCESS) << "cache file " << no;
    EXPECT_TRUE(cache.Exists(no));
    // The loading scene adds up these sizes: they are those of the archives served.
    EXPECT_NEAR(cache.GetFileSize(no), ServedBytes(no) / 1e6, 1e-6) << "cache file " << no;
  }
  EXPECT_TRUE(cache.ExistsAllFile());
  EXPECT_EQ(cache.GetNotExistAllFileSize(), 0.0f);

  // The ending screen and the profile share these by name.
  for (const std::string& file : cache.Files(1)) {
    const std::string name = fs::path(file).stem().string();
    auto sprite = FileManager::Instance().GetSpriteFromFile("Sprites/Sns/" + name);
    ASSERT_TRUE(sprite) << name;
    EXPECT_EQ(sprite->rect.width, 1080) << name;
    EXPECT_EQ(sprite->rect.height, 1080) << name;
    // A share copies the picture's file.
    ASSERT_TRUE(sprite->texture) << name;
    EXPECT_EQ(sprite->texture->file(), root / "cache" / file) << name;
  }
  for (const char* ending : {"end1", "end2", "end3", "end4", "minichara_lv07bb"})
    EXPECT_TRUE(fs::exists(root / "cache" / (std::string(ending) + ".png"))) << ending;

  for (const char* key : {SoundKeys::BGM_END1, SoundKeys::BGM_END4, SoundKeys::BGM_ENDROLL}) {
    auto clip = FileManager::Instance().GetAudioClip(key);
    ASSERT_TRUE(clip) << key;
    EXPECT_GE(clip->Length(), 40.0) << key << " is a whole piece";
  }
  AudioManager::Instance().PlayBgm(SoundKeys::BGM_ENDROLL, true, false, 2);
  const auto played = MusicPlayed();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_NE(played[0].find("bgm_endroll"), std::string::npos) << played[0];
}
