// Moving a save onto this device: a payload is checked before anything is touched, a restore that
// fails puts the old save and user key back, and a game killed during a restore starts with one
// whole save.
#include <filesystem>
#include <fstream>

#include "backend/transfer/save_restore.h"
#include "backend/transfer/transfer_payload.h"
#include "storage/crypto/base64.h"
#include "storage/crypto/gzip_compressor.h"
#include "storage/save/save_manager.h"
#include "tests/backend/title_flow_fixture.h"

namespace {
namespace fs = std::filesystem;
using File = SaveKey::SaveFileName;
// The restore is told this name together with the new key, so the key checks must read the same
// preference.
constexpr const char* kUserKeyPref = "user_key_pref";

using vtest::ReadFile;
}  // namespace

// Each test starts from the same contrast: this device holds Name "ハルネ" and "old-key", while the
// payload holds "ヨル" and 7 diamonds. Whichever name a test reads back tells which save won.
class TransferRestoreTest : public titleflow::GameTest {
 protected:
  // The payload that the other device uploads: its saves with Name "ヨル" and 7 diamonds.
  std::string OtherDevicePayload() {
    // Kept so that the fixture can return to this device's folder once the other one is gone.
    const fs::path here = root;
    root = here.string() + "-other";
    vtest::MakeDataDir(root);
    Restart();
    auto& save = SaveManager::Instance();
    save.SetString(File::player, "Name", "ヨル").SetInt(File::common, "zarn_item_no_0", 7);
    save.SaveAllSync();
    EXPECT_TRUE(save.Zip());
    std::string payload = transfer::EncodePayload(ReadFile(save.GetZipFileFullPath()));
    // The engine goes before its folder is deleted, so that no running game still works in it. The
    // payload is a string in memory and outlives both.
    engine.reset();
    fs::remove_all(root);
    root = here;
    Restart();
    return payload;
  }
  void SetUp() override {
    GameTest::SetUp();
    // Building the payload restarts the game on two folders, so this device's own name and key are
    // set only afterwards.
    payload = OtherDevicePayload();
    SaveManager::Instance().SetString(File::player, "Name", "ハルネ").SaveAllSync();
    prefs.Set(kUserKeyPref, "old-key");
  }
  // Asks the running SaveManager, not the file; a test that wants to know what is on disk calls
  // Restart first.
  std::string Name() { return SaveManager::Instance().GetString(File::player, "Name"); }
  // No staged file, journal or stray temporary is left in the save directory.
  void ExpectNoLeftovers() {
    // Looks at the direct entries of the folder only. Files ending in ".inheritance.bk" are not
    // refused, since a finished restore keeps the old files under that name.
    for (auto& e : fs::directory_iterator(root / "files")) {
      const std::string n = e.path().filename().string();
      EXPECT_EQ(n.find(".inheritance.new"), std::string::npos) << n;
      EXPECT_EQ(n.find("journal"), std::string::npos) << n;
      EXPECT_EQ(n.find(".tmp"), std::string::npos) << n;
    }
  }
  std::string payload;
};

TEST_F(TransferRestoreTest, AReceivedSaveReplacesEveryFileAndTheUserKey) {
  auto received = transfer::DecodePayload(payload, SaveManager::Instance());
  ASSERT_TRUE(received);
  ASSERT_TRUE(transfer::ApplyReceivedSave(SaveManager::Instance(), prefs, *received,
                                          {kUserKeyPref, "new-key"}));
  EXPECT_EQ(Name(), "ヨル");
  EXPECT_EQ(prefs.values[kUserKeyPref], "new-key");
  EXPECT_TRUE(fs::exists(SaveFile("player").string() + ".inheritance.bk"));
  ExpectNoLeftovers();
  // The checks above could be met from memory; after a restart the received values must come from
  // the files.
  Restart();
  EXPECT_EQ(Name(), "ヨル");
  EXPECT_EQ(SaveManager::Instance().GetInt(File::common, "zarn_item_no_0"), 7);
}

TEST_F(TransferRestoreTest, ABadPayloadIsRefusedBeforeAnyFileIsTouched) {
  // Wraps wrong bytes in the same outer layers as a real payload, so that only the archive inside
  // is bad.
  auto zipOf = [](const std::string& bytes) { return transfer::EncodePayload(bytes); };
  const std::string before = ReadFile(SaveFile("player"));
  // The first four cases each get one layer further before they fail: nothing at all, Base64,
  // gzip, archive. The last is a real payload cut in half.
  const struct {
    const char* what;
    std::string payload;
  } cases[] = {
      {"empty", ""},
      {"no Base64", "**not base64**"},
      {"no gzip", base64::Encode("PK plain bytes")},
      {"gzip of no archive", zipOf("hello")},
      {"cut short", payload.substr(0, payload.size() / 2)},
  };
  for (auto& c : cases) {
    EXPECT_FALSE(transfer::DecodePayload(c.payload, SaveManager::Instance())) << c.what;
    EXPECT_EQ(ReadFile(SaveFile("player")), before) << c.what;
  }
  ExpectNoLeftovers();
}

TEST_F(TransferRestoreTest, AFailedStepPutsTheOldSaveAndUserKeyBack) {
  // The payload itself is sound, so the refusal below must come from applying it and not from
  // decoding.
  auto received = transfer::DecodePayload(payload, SaveManager::Instance());
  ASSERT_TRUE(received);
  // The quest file cannot be moved aside: a folder with content stands where its backup goes.
  fs::create_directories(SaveFile("quest").string() + ".inheritance.bk/keep");
  const std::string before = ReadFile(SaveFile("player"));
  EXPECT_FALSE(transfer::ApplyReceivedSave(SaveManager::Instance(), prefs, *received,
                                           {kUserKeyPref, "new-key"}));
  // The rollback is checked in memory, in the preferences, in the bytes of the file and, after the
  // restart, in what the game loads.
  EXPECT_EQ(Name(), "ハルネ");
  EXPECT_EQ(prefs.values[kUserKeyPref], "old-key");
  EXPECT_EQ(ReadFile(SaveFile("player")), before);
  ExpectNoLeftovers();
  Restart();
  EXPECT_EQ(Name(), "ハルネ");
}

// What a kill leaves behind, and what the next start makes of it.
TEST_F(TransferRestoreTest, AGameKilledDuringARestoreStartsWithOneWholeSave) {
  auto received = transfer::DecodePayload(payload, SaveManager::Instance());
  ASSERT_TRUE(received);
  const struct {
    const char* when;
    // False removes the journal after staging, as if the game had died before writing it.
    bool journal;
    // True swaps the player file by hand, leaving the others still staged.
    bool oneFileMoved;
    const char* name;
    const char* key;
    transfer::Recovery recovery;
  } cases[] = {
      {"before the journal", false, false, "ハルネ", "old-key", transfer::Recovery::Dropped},
      {"after the journal", true, false, "ヨル", "new-key", transfer::Recovery::Finished},
      {"while moving files", true, true, "ヨル", "new-key", transfer::Recovery::Finished},
  };
  for (auto& c : cases) {
    // The cases share one device: the second ends with "ヨル" and "new-key", so the old state is set
    // again before the third.
    SaveManager::Instance().SetString(File::player, "Name", "ハルネ").SaveAllSync();
    prefs.Set(kUserKeyPref, "old-key");
    ASSERT_TRUE(
        transfer::StageReceivedSave(SaveManager::Instance(), *received, {kUserKeyPref, "new-key"}));
    if (!c.journal) fs::remove(root / "files" / "Inheritance.journal");
    if (c.oneFileMoved) {
      const std::string player = SaveFile("player").string();
      // The old file is moved aside before the new one takes its name, so both still exist at the
      // moment of the kill.
      fs::rename(player, player + ".inheritance.bk");
      fs::rename(player + ".inheritance.new", player);
    }
    Restart();
    // The journal decides: without it the staged files are dropped and the old save stays, with it
    // the move is carried through to the end.
    EXPECT_EQ(transfer::RecoverInterruptedRestore(SaveManager::Instance(), prefs), c.recovery)
        << c.when;
    EXPECT_EQ(Name(), c.name) << c.when;
    EXPECT_EQ(prefs.values[kUserKeyPref], c.key) << c.when;
    ExpectNoLeftovers();
    // Recovery must settle the matter in one start; the next one finds nothing to do and the same
    // save.
    Restart();
    EXPECT_EQ(transfer::RecoverInterruptedRestore(SaveManager::Instance(), prefs),
              transfer::Recovery::None)
        << c.when;
    EXPECT_EQ(Name(), c.name) << c.when;
  }
}
