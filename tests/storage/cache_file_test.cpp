/*
 * Takes cache files through their whole life: the table that lists them, download and unpacking,
 * deletion, and the export of a new table. SetUp writes a table with two entries and restarts the
 * engine so that the manager reads it. Download only starts a request; Frames then polls the fake
 * HTTP side and runs the engine, after which the tests look at the status, the callbacks and the
 * files on disk. A canned answer is found by its full address.
 */
#include <zip.h>

#include <fstream>
#include <sstream>

#include "storage/cache/cache_file_manager.h"
#include "tests/storage/fake_http.h"
#include "tests/storage/storage_engine.h"

namespace {
namespace fs = std::filesystem;
using CacheFile::StatusCode;

std::string ZipOf(const std::vector<std::pair<std::string, std::string>>& entries) {
  // The archive is built in a file and read back as bytes. The process id in its name keeps test
  // programs running side by side from overwriting each other's file.
  const fs::path tmp = fs::temp_directory_path() / ("velmora-zip-" + std::to_string(::getpid()));
  int err = 0;
  zip_t* z = zip_open(tmp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  for (auto& [name, data] : entries) {
    // The last argument of zip_source_buffer hands the copy to libzip, which releases it with
    // free, so it must come from malloc. The extra byte avoids malloc(0), which may return null,
    // for an empty entry.
    void* copy = malloc(data.size() + 1);
    // NOLINTNEXTLINE(bugprone-not-null-terminated-result): the archive takes bytes, not a C string
    memcpy(copy, data.data(), data.size());
    zip_file_add(z, name.c_str(), zip_source_buffer(z, copy, data.size(), 1), ZIP_FL_OVERWRITE);
  }
  // libzip reads the buffers and writes the archive only on close, so the file must not be read
  // back before this.
  zip_close(z);
  std::ifstream in(tmp, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  fs::remove(tmp);
  return ss.str();
}
}  // namespace

class CacheFileTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    fs::create_directories(root / "res/infos");
    // Entry 1 has a path and a list for Android, entry 2 only the general ones, so both forms of
    // the table are read.
    std::ofstream(root / "res/infos/CacheFiles.json") << R"({
      "1": {"dlPath_Android": "cache/Android/share.zip", "files": [],
            "files_Android": ["end1.png", "end2.png"], "fileSize_Android": 0.5},
      "2": {"dlPath": "cache/Android/music.zip", "files": ["music_bundle"], "fileSize_Android": 1.25}
    })";
    Restart();
  }
  void Restart() {
    // The old engine is destroyed first, because a plain assignment would build the new one while
    // the old one still exists.
    engine.reset();
    eng::Platform p;
    p.preferences = &prefs;
    p.http = &http;
    p.folders.files = root / "files";
    p.folders.cache = root / "cache";
    p.folders.resources = root / "res";
    engine = std::make_unique<eng::Engine>(p);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      http.Poll();
      engine->Frame(1.0 / 60);
    }
  }
  FakeHttp http;
};

TEST_F(CacheFileTest, PresenceAndSizesFollowTheTable) {
  auto& cache = CacheFileManager::Instance();
  EXPECT_EQ(cache.Count(), 2);
  EXPECT_FALSE(cache.Exists(1));
  std::ofstream(root / "cache/end1.png") << "x";
  EXPECT_FALSE(cache.Exists(1)) << "both files must be there";
  std::ofstream(root / "cache/end2.png") << "x";
  EXPECT_TRUE(cache.Exists(1));
  EXPECT_TRUE(cache.Exists(7)) << "a number the table lacks has no files";
  // Entry 1 is complete by now, so only the 1.25 of entry 2 is missing.
  EXPECT_FLOAT_EQ(cache.GetNotExistAllFileSize(), 1.25f);
  auto list = *eng::JsonValue::Parse("[1, 2, 9]");
  // This sum counts files whether or not they are present: 0.5 + 1.25 = 1.75, and the unknown
  // number 9 adds nothing.
  EXPECT_FLOAT_EQ(cache.GetCacheFileSize(list), 1.75f);
}

TEST_F(CacheFileTest, ADownloadPutsTheArchiveContentInTheCacheDirectory) {
  // The entries lie in a folder "share" inside the archive, but the files must land directly in
  // the cache directory, where Exists looks for them.
  http.answers["http://content/cache/Android/share.zip"] = {
      .status = 200, .body = ZipOf({{"share/end1.png", "one"}, {"share/end2.png", "two"}})};
  std::ofstream(root / "cache/end1.png") << "old";
  auto& cache = CacheFileManager::Instance();
  cache.SetServer("http://content/", "cache/");
  bool done = false;
  cache.Download(1, [&] { done = true; });
  EXPECT_EQ(cache.GetStatus(), StatusCode::CONNECTING);
  Frames(3);
  EXPECT_EQ(cache.GetStatus(), StatusCode::SUCCESS);
  EXPECT_TRUE(done);
  EXPECT_TRUE(cache.Exists(1));
  std::ifstream in(root / "cache/end1.png");
  std::string text;
  in >> text;
  EXPECT_EQ(text, "one") << "an earlier file of the same name is replaced";
  EXPECT_FALSE(fs::exists(root / "cache/share.zip"));
  EXPECT_FALSE(fs::exists(root / "cache/share"));
}

TEST_F(CacheFileTest, FailuresAndHostileArchivesLeaveNothingPresent) {
  auto& cache = CacheFileManager::Instance();
  cache.SetServer("http://content/", "cache/");
  // A status of 200 is not enough for success: the last two cases arrive intact but hold no
  // archive, or one whose entry climbs out of its folder. The done callback stays silent on
  // failure, so a caller has to look at the status.
  struct Case {
    const char* what;
    eng::HttpResponse answer;
  } cases[] = {
      {"refused", {.status = -1}},
      {"server error", {.status = 500, .body = "oops"}},
      {"not a zip", {.status = 200, .body = "<html>"}},
      {"escaping entry", {.status = 200, .body = ZipOf({{"../../files/evil.json", "x"}})}},
  };
  for (auto& c : cases) {
    http.answers["http://content/cache/Android/share.zip"] = c.answer;
    bool done = false;
    cache.Download(1, [&] { done = true; });
    Frames(3);
    EXPECT_EQ(cache.GetStatus(), StatusCode::ERROR) << c.what;
    EXPECT_FALSE(done) << c.what;
    EXPECT_FALSE(cache.Exists(1)) << c.what;
    EXPECT_FALSE(fs::exists(root / "files/evil.json")) << c.what;
    // Clears the error, so that the ERROR read in the next round must come from that round's
    // download.
    cache.ResetStatus();
  }
}

TEST_F(CacheFileTest, AnAddressCannotNameAFileOutsideTheCache) {
  auto& cache = CacheFileManager::Instance();
  // The answer itself is a good 200, so the failure can only come from "..", the last part of the
  // address, being no usable file name.
  http.answers["http://content/x/.."] = {.status = 200, .body = "x"};
  bool failed = false;
  cache.DownloadDirectUrl("http://content/x/..", false, {}, [&] { failed = true; });
  Frames(3);
  EXPECT_TRUE(failed);
  EXPECT_EQ(cache.GetStatus(), StatusCode::ERROR);
}

TEST_F(CacheFileTest, DeletingKeepsFoldersAndUnlistedFiles) {
  auto& cache = CacheFileManager::Instance();
  fs::create_directories(root / "cache/AppJSON");
  for (const char* f : {"end1.png", "end2.png", "other.bin", "AppJSON/conf_se.json"})
    std::ofstream(root / "cache" / f) << "x";
  cache.Delete(1);
  EXPECT_FALSE(fs::exists(root / "cache/end1.png"));
  EXPECT_TRUE(fs::exists(root / "cache/other.bin"));
  // Unlike Delete(1), this also removes other.bin, which no entry lists, but it does not go down
  // into AppJSON.
  cache.AllFileDelete();
  EXPECT_FALSE(fs::exists(root / "cache/other.bin"));
  EXPECT_TRUE(fs::exists(root / "cache/AppJSON/conf_se.json"));
  // A missing file gets a time before 1990 and no error, so it compares as older than a file
  // written today.
  EXPECT_LT(CacheFileManager::GetFileLastWriteTime("missing.png"), (DateTime{1990, 1, 1}));
}

TEST_F(CacheFileTest, TheExporterWritesTheTableThatTheManagerReads) {
  const fs::path tree = root / "tree";
  // The layout carries the meaning: the first folder is the number, the second the list the names
  // go into. The archive beside the unpacked folder supplies the size.
  fs::create_directories(tree / "1/files_Android/share");
  std::ofstream(tree / "1/files_Android/share/end1.png") << "x";
  std::ofstream(tree / "1/files_Android/share/.DS_Store") << "x";
  // 2,500,000 bytes must come out as 2.5, so a megabyte is a million bytes here; with 1,048,576 it
  // would be about 2.38.
  std::ofstream(tree / "1/files_Android/share.zip") << std::string(2500000, 'z');
  CacheFileManager::Instance().SetServer("http://content/", "cache/");
  ASSERT_TRUE(CacheFileManager::ExportCacheFilesJson(tree, root / "res/infos/CacheFiles.json"));
  // The export overwrote the table from SetUp, and the restart makes the manager read the new one:
  // the count drops from 2 to 1. The .DS_Store file must not appear in its list.
  Restart();
  auto& cache = CacheFileManager::Instance();
  EXPECT_EQ(cache.Count(), 1);
  EXPECT_EQ(cache.Files(1), std::vector<std::string>{"end1.png"});
  EXPECT_FLOAT_EQ(cache.GetFileSize(1), 2.5f);
  std::ifstream in(root / "res/infos/CacheFiles.json");
  std::stringstream text;
  text << in.rdbuf();
  // The search is for the exact text, so a change in the spacing after the colon would fail here
  // too.
  EXPECT_NE(text.str().find("\"dlPath_Android\": \"cache/Android/share.zip\""), std::string::npos)
      << text.str();
}
