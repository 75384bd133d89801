// Two devices and one local server move a save over real HTTP: the old device uploads and gets
// a transfer password, the new one receives the whole save and the old user key, confirms the
// move, and the old device wipes itself when it next asks whether its save moved away.
#include "backend/transfer/zarn_transfer.h"
#include "tests/backend/title_devices_fixture.h"

using TransferServerTest = DevicesTest;

TEST_F(TransferServerTest, ASaveMovesToTheNewDeviceAndTheOldOneWipesItself) {
  using File = SaveKey::SaveFileName;
  Device("old");
  Register();
  const std::string oldKey = client->GetUserKey();
  SaveManager::Instance().SetString(File::player, "Name", "ヨル").Save(File::player);
  bool sent = false;
  ZarnTransfer::SendSaveData(ZarnDelegate(client, [&] { sent = true; }), true,
                             ZarnTransfer::DATA_BACK_UP_TYPE_INHERITANCE_CODE_ISSUANCE);
  Until([&] { return sent; });
  const std::string password = client->GetPassword();
  ASSERT_FALSE(password.empty());
  EXPECT_FALSE(SaveManager::Instance()._isServerBackUping);
  for (const std::string& line : lines) EXPECT_EQ(line.find(password), std::string::npos) << line;

  Device("new");
  Register();
  SaveManager::Instance().SetString(File::player, "Name", "ハルネ").Save(File::player);
  lines.clear();
  bool received = false;
  ZarnTransfer::SendReceiveRequest(ZarnDelegate(client, [&] { received = true; }), true, oldKey,
                                   password);
  Until([&] { return received; });
  EXPECT_EQ(Player("Name"), "ヨル");
  EXPECT_EQ(client->GetUserKey(), oldKey);
  EXPECT_FALSE(client->IsPasswordStored());
  EXPECT_TRUE(ErrorDialogs().empty());
  bool completed = false;
  ZarnTransfer::SendCompleteRequest(ZarnDelegate(client, [&] { completed = true; }), true,
                                    ZarnTransfer::ReceivedUserId(),
                                    ZarnTransfer::ReceivedPassword());
  Until([&] { return completed; });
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
