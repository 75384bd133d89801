/*
 * Checks the save store against the files it leaves on disk: their exact bytes, the copies kept
 * beside them, older and damaged forms, the transfer archive, and writes that fail or are cut
 * short. Values go into SaveManager's tables in memory and reach disk only through a save call.
 * Restart then gives a new engine on the same directory, so what it reads has come from the files.
 * Tests that plant a file do so before the manager first reads it.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fstream>

#include "engine/core/log.h"
#include "storage/crypto/aes_cryption.h"
#include "storage/save/save_file_codec.h"
#include "storage/save/save_manager.h"
#include "tests/storage/storage_engine.h"
#include "tests/support/zip_files.h"

namespace {
namespace fs = std::filesystem;
using File = SaveKey::SaveFileName;

using vtest::ReadFile;
// Binary mode keeps planted bytes as given, and truncation replaces the earlier content. The
// directory must already exist.
void Write(const fs::path& p, std::string_view bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}
std::string Fixture(const std::string& name) {
  return ReadFile(fs::path(VELMORA_SOURCE_DIR) / "tests/storage/fixtures" / name);
}
}  // namespace

class SaveStoreTest : public StorageTest {};

TEST_F(SaveStoreTest, WritesTheExactBytesAndReadsThemBackAfterARestart) {
  auto& save = SaveManager::Instance();
  save.SetInt(File::player, "Exp", -12).SetString(File::player, "Name", "ハル\"ネ");
  save.SetFloat(File::player, "Gauge", 1.5f).SetBool(File::player, "IsFever", true);
  save.Save();
  // The form is a byte order mark, keys in the order they were first set, each value as text at
  // the same index, and a closing newline. Booleans are spelled "True", and the quote in the name
  // is escaped.
  EXPECT_EQ(ReadFile(SaveFile("player")),
            "\xEF\xBB\xBF{\"keys\":[\"Exp\",\"Name\",\"Gauge\",\"IsFever\"],"
            "\"values\":[\"-12\",\"ハル\\\"ネ\",\"1.5\",\"True\"]}\n");
  Restart();
  auto& again = SaveManager::Instance();
  EXPECT_EQ(again.GetInt(File::player, "Exp", 0), -12);
  EXPECT_EQ(again.GetString(File::player, "Name"), "ハル\"ネ");
  EXPECT_FLOAT_EQ(again.GetFloat(File::player, "Gauge", 0), 1.5f);
  EXPECT_TRUE(again.GetBool(File::player, "IsFever", false));
}

TEST_F(SaveStoreTest, TypedReadsOfOddTexts) {
  auto& save = SaveManager::Instance();
  // GetInt is asked with default 5, yet unreadable text gives 0: the default serves only an absent
  // key. 99999999999 does not fit an int and gives 0 as well, while spaces around 42 are ignored.
  struct Case {
    std::string text;
    int asInt;
    bool asBool;  // with default false
  } cases[] = {{"abc", 0, false},    {"True", 0, true},        {"TRUE", 0, true},
               {"  true ", 0, true}, {"False", 0, false},      {"yes", 0, false},
               {" 42 ", 42, false},  {"99999999999", 0, false}};
  for (auto& c : cases) {
    save.SetString(File::common, "k", c.text);
    EXPECT_EQ(save.GetInt(File::common, "k", 5), c.asInt) << c.text;
    EXPECT_EQ(save.GetBool(File::common, "k", false), c.asBool) << c.text;
  }
  // The cases above pass false as default, so they cannot tell "read as false" from "default
  // returned"; true can.
  save.SetString(File::common, "k", "other");
  EXPECT_TRUE(save.GetBool(File::common, "k", true)) << "other text gives the default";
  EXPECT_EQ(save.GetInt(File::common, "absent", 5), 5);
  EXPECT_EQ(save.GetString(File::common, "", "d"), "d") << "an empty key reads nothing";
}

TEST_F(SaveStoreTest, SaveWritesTheFileSetLastAndKeepsTheOldCopy) {
  auto& save = SaveManager::Instance();
  save.SetInt(File::story, "Exp", 1);
  // Removing a key does not count as setting one, so the Save below still goes to story, the file
  // set last.
  save.Remove(File::player, "Name");
  save.Save();
  EXPECT_TRUE(fs::exists(SaveFile("story")));
  EXPECT_FALSE(fs::exists(SaveFile("player")));
  EXPECT_FALSE(fs::exists(SaveFile("story").string() + ".bk")) << "the first save has no copy";
  const std::string first = ReadFile(SaveFile("story"));
  save.SetInt(File::story, "Exp", 2).Save();
  EXPECT_EQ(ReadFile(SaveFile("story").string() + ".bk"), first);
}

TEST_F(SaveStoreTest, KeyCreateCountsWholeStoreSaves) {
  auto& save = SaveManager::Instance();
  // Each SaveAll(true) adds one to keyCreate in every listed file, even those with no other key.
  // SaveAll(false) adds nothing, so three saves leave 2.
  save.SaveAll(true);
  save.SaveAll(true);
  save.SaveAll(false);
  for (const char* f : {"common", "player", "story", "collection", "quest", "_dammy"})
    EXPECT_NE(ReadFile(SaveFile(f)).find("\"keyCreate\"],\"values\":[\"2\"]"), std::string::npos)
        << f;
}

TEST_F(SaveStoreTest, DuringATransferOnlySaveAllSyncWrites) {
  auto& save = SaveManager::Instance();
  // While this flag is up, Save and SaveAll leave the disk alone but still change the tables.
  // keyCreate ends at 2: one from the held-back SaveAll(true) and one from SaveAllSync.
  save._isServerBackUping = true;
  save.SetInt(File::player, "Exp", 3).Save();
  save.SaveAll(true);
  EXPECT_FALSE(fs::exists(SaveFile("player")));
  save.SaveAllSync();
  EXPECT_TRUE(fs::exists(SaveFile("player")));
  EXPECT_EQ(save.GetInt(File::player, "keyCreate", 0), 2) << "SaveAll(true) counted in memory";
}

TEST_F(SaveStoreTest, ReadsTheTwoOlderForms) {
  Crypt::Configure("Vk7qLm2xR9tB4nWe", "Hs1xSm7mQ2dW5uMe");
  for (const char* fixture : {"gzip_form.txt", "crypt_form.txt"}) {
    // The file is planted before Restart, so the new engine reads it. Both fixtures hold the same
    // two values in different forms.
    Write(SaveFile("player"), Fixture(fixture));
    Restart();
    auto& save = SaveManager::Instance();
    EXPECT_EQ(save.GetString(File::player, "Name"), "ネルコ") << fixture;
    EXPECT_EQ(save.GetInt(File::player, "Exp", 0), 120) << fixture;
  }
}

TEST_F(SaveStoreTest, ShorterListAndRepeatedKeys) {
  // Pairs are matched by index up to the shorter list: "a" takes 1 and then 3, and the fourth
  // value has no key. In quest, "b" has no value and is dropped.
  Write(SaveFile("common"), R"({"keys":["a","b","a"],"values":["1","2","3","4"]})");
  Write(SaveFile("quest"), R"({"keys":["a","b"],"values":["1"]})");
  auto& save = SaveManager::Instance();
  EXPECT_EQ(save.GetString(File::common, "a"), "3") << "a key listed twice keeps its last value";
  EXPECT_EQ(save.Keys(File::quest), std::vector<std::string>{"a"});
}

TEST_F(SaveStoreTest, ADamagedFileIsKeptAsideAndItsCopyLoaded) {
  {
    auto& save = SaveManager::Instance();
    save.SetInt(File::player, "Exp", 7).Save();
    save.SetInt(File::player, "Exp", 8).Save();  // the copy holds 7
  }
  const std::string good = ReadFile(SaveFile("player"));
  // Three kinds of damage: an empty file, one cut in half, and bytes that were never a table. Each
  // round must read 7 from the copy, not the 8 saved last, and the copy must survive for the next
  // round.
  for (const std::string& damaged :
       {std::string(), good.substr(0, good.size() / 2), std::string("\x01\x02garbage")}) {
    Write(SaveFile("player"), damaged);
    Restart();
    EXPECT_EQ(SaveManager::Instance().GetInt(File::player, "Exp", 0), 7);
    EXPECT_EQ(ReadFile(SaveFile("player").string() + ".damaged"), damaged);
    // Removed so that the next round cannot pass on this round's leftover.
    fs::remove(SaveFile("player").string() + ".damaged");
  }
  // This file was never saved, so it has no copy to fall back on.
  Write(SaveFile("common"), "{not json");
  Restart();
  EXPECT_TRUE(SaveManager::Instance().Keys(File::common).empty()) << "no copy: start empty";
}

TEST_F(SaveStoreTest, AFailedWriteKeepsTheOldFileAndTheValue) {
  auto& save = SaveManager::Instance();
  save.SetString(File::player, "Name", "old").Save();
  const std::string before = ReadFile(SaveFile("player"));
  // By default this signal ends the process when a file outgrows its limit; ignored, the write
  // fails with an error the store can report.
  signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // Only the soft limit: a lowered hard limit could not be raised again for the later tests.
  rlimit tiny{16, old.rlim_max};
  setrlimit(RLIMIT_FSIZE, &tiny);  // as a full disk would
  save.SetString(File::player, "Name", std::string(200, 'x'));
  const bool ok = save.Save(File::player);
  // Lifted before the checks, as the limit holds for every file the process writes, including a
  // test log.
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_FALSE(ok);
  EXPECT_EQ(ReadFile(SaveFile("player")), before);
  // The new value stays in memory, so a later save can still write it.
  EXPECT_EQ(save.GetString(File::player, "Name"), std::string(200, 'x'));
  for (auto& e : fs::directory_iterator(root / "files"))
    EXPECT_TRUE(e.path().filename().string().starts_with("Vekk.Velmora."))
        << "no temporary file is left: " << e.path();
}

TEST_F(SaveStoreTest, BackgroundWritesKeepTheirOrderAndReportAFailureLater) {
  std::vector<std::string> errors;
  // The callback fills errors by reference; errors is declared first and so outlives the token.
  auto token = eng::SubscribeLog([&](eng::LogLevel level, std::string_view text) {
    if (level == eng::LogLevel::Error) errors.emplace_back(text);
  });
  auto& save = SaveManager::Instance();
  save.SetBackgroundWrites(true);
  // Two files take turns, 50 saves each. The last save of story writes 50 and keeps the file it
  // replaces, so a copy holding 49 shows that the save before it was not skipped.
  for (int i = 1; i <= 50; ++i) {
    save.SetInt(File::player, "n", i).Save(File::player);
    save.SetInt(File::story, "n", i).Save(File::story);
  }
  save.WaitForWrites();
  auto player = save_file_codec::Decode(ReadFile(SaveFile("player")));
  ASSERT_TRUE(player.has_value());
  EXPECT_EQ(*player->Find("n"), "50");
  EXPECT_NE(ReadFile(SaveFile("story")).find("\"50\""), std::string::npos);
  EXPECT_NE(ReadFile(SaveFile("story").string() + ".bk").find("\"49\""), std::string::npos)
      << "each save went in turn, the old file kept as the copy";

  const std::string before = ReadFile(SaveFile("player"));
  signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit tiny{16, old.rlim_max};
  setrlimit(RLIMIT_FSIZE, &tiny);
  EXPECT_TRUE(save.SetString(File::player, "Name", std::string(200, 'x')).Save(File::player))
      << "handed over; the disk answers later";
  // Waiting comes before the limit is lifted; otherwise the queued write could run late and
  // succeed.
  save.WaitForWrites();
  setrlimit(RLIMIT_FSIZE, &old);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("セーブに失敗しました"), std::string::npos);
  EXPECT_EQ(ReadFile(SaveFile("player")), before);

  // A save left waiting is written before the next engine reads the file.
  save.SetInt(File::quest, "n", 7).Save(File::quest);
  Restart();
  EXPECT_EQ(SaveManager::Instance().GetInt(File::quest, "n", 0), 7);
}

TEST_F(SaveStoreTest, LeftoverTemporariesAreRemovedAtStart) {
  // A name of date, time and number marks a temporary; keep.txt does not fit that form and must
  // stay.
  Write(root / "files" / "20190401_120000_123", "half");
  Write(root / "files" / "keep.txt", "mine");
  Restart();
  // Called for its effect alone: the leftovers must be gone once the manager exists.
  SaveManager::Instance();
  EXPECT_FALSE(fs::exists(root / "files" / "20190401_120000_123"));
  EXPECT_TRUE(fs::exists(root / "files" / "keep.txt"));
}

TEST_F(SaveStoreTest, ZipAndUnzipMoveEverySaveFile) {
  auto& save = SaveManager::Instance();
  save.SetInt(File::story, "Exp", 500);
  // Brings every table to disk before the archive is made.
  save.SaveAllSync();
  ASSERT_TRUE(save.Zip());
  const std::string archive = save.GetZipFileFullPath();
  // Moves the save files aside under another name, so story can come back only from the archive.
  save.BackUpAll(true);
  EXPECT_FALSE(fs::exists(SaveFile("story")));
  EXPECT_TRUE(fs::exists(SaveFile("story").string() + ".inheritance.bk"));
  ASSERT_TRUE(save.Unzip());
  EXPECT_FALSE(fs::exists(archive));
  // Without this the 500 still in memory would satisfy the check whatever the archive held.
  save.Reload();
  EXPECT_EQ(save.GetInt(File::story, "Exp", 0), 500);
  EXPECT_TRUE(save.Unzip()) << "no archive: nothing to do";
}

TEST_F(SaveStoreTest, UnzipRefusesABadArchiveAndTouchesNothing) {
  auto& save = SaveManager::Instance();
  save.SetInt(File::player, "Exp", 1).Save();
  const std::string before = ReadFile(SaveFile("player"));
  // Starts with the signature of a zip entry, so a look at the first bytes alone would accept it.
  Write(save.GetZipFileFullPath(), "PK\x03\x04 not really a zip");
  EXPECT_FALSE(save.Unzip());
  // A whole archive that lacks the _dammy file is refused too.
  const std::string body = R"({"keys":[],"values":[]})";
  // Unpacking either entry would show: the first would replace the player table with an empty one,
  // the second would climb out of the files directory and leave escape.json in the root.
  vtest::WriteZip(save.GetZipFileFullPath(),
                  {{"Vekk.Velmora.player.json", body}, {"../escape.json", body}});
  EXPECT_FALSE(save.Unzip());
  EXPECT_EQ(ReadFile(SaveFile("player")), before);
  EXPECT_FALSE(fs::exists(root / "escape.json"));
}

TEST_F(SaveStoreTest, AKilledSaveLeavesTheOldOrTheNewTable) {
  // Gives even the earliest kill a complete table to find.
  SaveManager::Instance().SetInt(File::player, "n", 0).Save();
  for (int round = 0; round < 20; ++round) {
    // The child works on its own copy of the manager, so only the files carry its changes back. It
    // saves without end until killed, and the changing length of "pad" varies the size of what is
    // written.
    pid_t child = fork();
    if (child == 0) {
      auto& save = SaveManager::Instance();
      for (int i = 1;; ++i) {
        save.SetString(File::player, "pad", std::string(static_cast<size_t>(i % 4000), 'p'));
        save.SetInt(File::player, "n", i).Save();
      }
    }
    // The delay grows from 2 ms in round 0 to 15.3 ms in round 19, so the kills land at different
    // points of a save.
    usleep(static_cast<useconds_t>(2000 + round * 700));
    kill(child, SIGKILL);
    // Once this returns the child is gone and nothing writes to the file being read.
    waitpid(child, nullptr, 0);
    auto table = save_file_codec::Decode(ReadFile(SaveFile("player")));
    ASSERT_TRUE(table.has_value()) << "round " << round;
    EXPECT_TRUE(table->Contains("n"));
  }
}
