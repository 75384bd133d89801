// Two devices and one local server move a save over real HTTP: the old device uploads and gets
// a transfer password, the new one receives the whole save and the old user key, confirms the
// move, and the old device wipes itself when it next asks whether its save moved away.
#include "backend/title_flow_components.h"
#include "backend/transfer/zarn_transfer.h"
#include "engine/scene/scene.h"
#include "tests/backend/title_devices_fixture.h"

class TransferServerTest : public DevicesTest {
 protected:
  // The old device registers, saves "ヨル" and uploads its save for a move: its user key and the
  // transfer password it was given.
  std::pair<std::string, std::string> UploadFromOld() {
    Device("old");
    Register();
    const std::string key = client->GetUserKey();
    SaveManager::Instance().SetString(File::player, "Name", "ヨル").Save(File::player);
    bool sent = false;
    ZarnTransfer::SendSaveData(ZarnDelegate(client, [&] { sent = true; }), true,
                               ZarnTransfer::DATA_BACK_UP_TYPE_INHERITANCE_CODE_ISSUANCE);
    Until([&] { return sent; });
    return {key, client->GetPassword()};
  }
  void Receive(const std::string& key, const std::string& password) {
    bool received = false;
    ZarnTransfer::SendReceiveRequest(ZarnDelegate(client, [&] { received = true; }), true, key,
                                     password);
    Until([&] { return received; });
  }
  void Complete() {
    bool completed = false;
    ZarnTransfer::SendCompleteRequest(ZarnDelegate(client, [&] { completed = true; }), true,
                                      ZarnTransfer::ReceivedUserId(),
                                      ZarnTransfer::ReceivedPassword());
    Until([&] { return completed; });
  }
  using File = SaveKey::SaveFileName;
};

TEST_F(TransferServerTest, ASaveMovesToTheNewDeviceAndTheOldOneWipesItself) {
  const auto [oldKey, password] = UploadFromOld();
  ASSERT_FALSE(password.empty());
  EXPECT_FALSE(SaveManager::Instance()._isServerBackUping);
  for (const std::string& line : lines) EXPECT_EQ(line.find(password), std::string::npos) << line;

  Device("new");
  Register();
  SaveManager::Instance().SetString(File::player, "Name", "ハルネ").Save(File::player);
  lines.clear();
  Receive(oldKey, password);
  EXPECT_EQ(Player("Name"), "ヨル");
  EXPECT_EQ(client->GetUserKey(), oldKey);
  EXPECT_FALSE(client->IsPasswordStored());
  EXPECT_TRUE(ErrorDialogs().empty());
  Complete();
  for (const std::string& line : lines) EXPECT_EQ(line.find(password), std::string::npos) << line;

  Device("old");
  EXPECT_EQ(Player("Name"), "ヨル");
  bool checked = false;
  client->CheckInheritancedRequest(ZarnDelegate(client, [&] { checked = true; }), true, true, true);
  Until([&] { return checked; });
  EXPECT_EQ(client->GetUserKey(), "");
  EXPECT_EQ(Player("Name"), "");
  EXPECT_EQ(Player("zarn_inheri_comp_and_d_r_akr2n4"), "1");
}

TEST_F(TransferServerTest, AWrongPasswordChangesNothingAndShowsTheAlert) {
  Device("new");
  Register();
  SaveManager::Instance().SetString(SaveKey::SaveFileName::player, "Name", "ハルネ");
  const std::string key = client->GetUserKey();
  bool done = false;
  ZarnTransfer::SendReceiveRequest(ZarnDelegate(client, [&] { done = true; }), true, "nosuchuser",
                                   "nosuchpass");
  for (int i = 0; i < 300 && ErrorDialogs().empty(); ++i) {
    http->Wait(10);
    Frames(1);
  }
  EXPECT_FALSE(done);
  EXPECT_EQ(ErrorDialogs().size(), 1u);
  EXPECT_EQ(client->GetUserKey(), key);
  EXPECT_EQ(Player("Name"), "ハルネ");
  EXPECT_FALSE(client->_isInheritanceReceiving);
}

// After the move, the old device's next start at the title finds that its save moved away,
// wipes itself, starts again as a new player and says so once.
TEST_F(TransferServerTest, TheOldDeviceWipesItselfAtItsNextStart) {
  const auto [oldKey, password] = UploadFromOld();
  Device("new");
  Register();
  Receive(oldKey, password);
  Complete();

  Device("old");
  RegisterTitleFlowComponents(engine->registry());
  eng::SceneManager::LoadScene("ZarnTitleScene");
  for (int i = 0; i < 900 && (client->GetUserKey().empty() || client->GetUserKey() == oldKey);
       ++i) {
    http->Wait(1);
    Frames(1);
  }
  EXPECT_NE(client->GetUserKey(), oldKey);
  EXPECT_FALSE(client->GetUserKey().empty()) << "a new player after the wipe";
  for (int i = 0; i < 300; ++i) {
    http->Wait(1);
    Frames(1);
  }
  EXPECT_EQ(Player("Name"), "");
  dialogCanvas = eng::SceneManager::FindWithTag("DialogCanvas");
  const auto open = Dialogs();
  EXPECT_EQ(std::count(open.begin(), open.end(), Dialog::Name::ZarnInheritanceCompleteDataReseted),
            1);
  EXPECT_EQ(Player("zarn_inheri_comp_and_d_r_akr2n4"), "0");
}
