// Cache files downloaded from the local server over real HTTP: a good archive lands in the cache
// directory, a hostile one is refused and leaves nothing that counts as present.
#include <zip.h>

#include <fstream>
#include <sstream>

#include "desktop/http.h"
#include "storage/cache/cache_file_manager.h"
#include "tests/storage/storage_engine.h"
#include "velmora_server/server.h"

namespace {
namespace fs = std::filesystem;
using CacheFile::StatusCode;

void WriteZip(const fs::path& file,
              const std::vector<std::pair<std::string, std::string>>& entries) {
  // libzip does not create missing folders, so the parent must exist before the archive is written
  // on close.
  fs::create_directories(file.parent_path());
  int err = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  for (auto& [name, data] : entries) {
    // libzip takes over this copy and frees it, and reads it only in zip_close, so it must not be
    // freed here.
    void* copy = malloc(data.size() + 1);
    // NOLINTNEXTLINE(bugprone-not-null-terminated-result): the archive takes bytes, not a C string
    memcpy(copy, data.data(), data.size());
    zip_file_add(z, name.c_str(), zip_source_buffer(z, copy, data.size(), 1), ZIP_FL_OVERWRITE);
  }
  zip_close(z);
}
}  // namespace

class CacheServerTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    // The path below content matches dlPath_Android in the table, which is how the download
    // address leads to this file.
    WriteZip(root / "content/cache/Android/share.zip",
             {{"share/end1.png", "one"}, {"share/end2.png", "two"}});
    WriteZip(root / "content/cache/Android/evil.zip", {{"../../files/evil.json", "x"}});
    fs::create_directories(root / "res/infos");
    std::ofstream(root / "res/infos/CacheFiles.json") << R"({
      "1": {"dlPath_Android": "cache/Android/share.zip", "files_Android": ["end1.png", "end2.png"]},
      "2": {"dlPath_Android": "cache/Android/evil.zip", "files_Android": ["evil.json"]}
    })";
    server = std::make_unique<velmora_server::Server>(
        velmora_server::Options{.dataDir = root / "server", .contentDir = root / "content"});
    std::string error;
    // If the server does not start, SetUp ends here and the test body is skipped, so BaseUrl is
    // not asked of a server that is not running.
    ASSERT_TRUE(server->Start(&error)) << error;
    engine.reset();
    eng::Platform p;
    p.preferences = &prefs;
    p.http = &http;
    p.folders.files = root / "files";
    p.folders.cache = root / "cache";
    p.folders.resources = root / "res";
    engine = std::make_unique<eng::Engine>(p);
    CacheFileManager::Instance().SetServer(server->BaseUrl() + "/", "cache/");
  }
  void TearDown() override {
    // The engine must go before http, to which it holds a pointer. http belongs to this class and
    // is destroyed before the members of StorageTest, so an engine left to the base class would
    // outlive it.
    engine.reset();
    server.reset();
    StorageTest::TearDown();
  }
  // Frames until the download has ended, as a scene polls it.
  StatusCode Finish() {
    auto& cache = CacheFileManager::Instance();
    // The limit keeps a stuck download from hanging the test. 600 rounds of 2 ms are at least 1.2
    // s of real time, after which CONNECTING is returned and the expectation fails.
    for (int i = 0; i < 600 && cache.GetStatus() == StatusCode::CONNECTING; ++i) {
      engine->Frame(1.0 / 60);
      // The transfer runs in real time, while frames only advance the engine's clock, so without
      // the pause the rounds could be used up before an answer arrives.
      usleep(2000);
    }
    return cache.GetStatus();
  }
  desk::CurlHttp http;
  std::unique_ptr<velmora_server::Server> server;
};

TEST_F(CacheServerTest, AGoodArchiveLandsAndAHostileOneLeavesNothing) {
  auto& cache = CacheFileManager::Instance();
  cache.Download(1);
  EXPECT_EQ(Finish(), StatusCode::SUCCESS);
  EXPECT_TRUE(cache.Exists(1));
  EXPECT_FALSE(fs::exists(root / "cache/share.zip"));

  // Without this, the SUCCESS of the first download would still stand when the second begins.
  cache.ResetStatus();
  cache.Download(2);
  EXPECT_EQ(Finish(), StatusCode::ERROR);
  EXPECT_FALSE(cache.Exists(2));
  // "../../files" leads to root/files from a folder one level below the cache, and root itself is
  // one step above it, so both places are checked for a stray file.
  EXPECT_FALSE(fs::exists(root / "files/evil.json"));
  EXPECT_FALSE(fs::exists(root / "evil.json"));
}
