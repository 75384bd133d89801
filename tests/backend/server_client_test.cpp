// The client against the real local server on a free port, over real HTTP: registration, points
// and the request log, game info, and server gifts received one at a time and all at once.
#include "backend/gifts/gift_manager.h"
#include "storage/prefs/player_prefs_utility.h"
#include "tests/backend/title_devices_fixture.h"

namespace {

using ServerClientTest = DevicesTest;

TEST_F(ServerClientTest, RegistrationStoresTheIssuedKeyEncryptedAndTakesTheGame) {
  Start();
  Register();
  std::string key = client->GetUserKey();
  EXPECT_EQ(key.size(), 16u);
  const std::string stored = prefs.values[ZarnManager::CLIENT_USER_KEY];
  EXPECT_FALSE(stored.empty());
  EXPECT_EQ(stored.find(key), std::string::npos);
  EXPECT_TRUE(client->CanPointRequest());
  EXPECT_EQ(client->GameID(), 1);
  EXPECT_EQ(client->Gifts().Count(), 3u);
  EXPECT_EQ(DateTimeServer::GetNowTimeStr().substr(0, 13), "2026-06-01 10");
  EXPECT_TRUE(ErrorDialogs().empty());
  // A second call with a key stored sends nothing.
  size_t sentBefore = lines.size();
  client->AddClientUser(ZarnDelegate(client, [] { ADD_FAILURE() << "no callback with a key"; }));
  Frames(3);
  EXPECT_EQ(std::count_if(lines.begin() + sentBefore, lines.end(),
                          [](auto& l) { return l.find("addClientUser") != std::string::npos; }),
            0);
  // The next start reads the same key back under the same cipher, and not under another.
  EXPECT_EQ(ZarnManager::Instance().Decrypt(stored), key);
  BackendHooks::Get().settings.aesKey = "AAAAAAAAAAAAAAAA";
  EXPECT_EQ(client->GetUserKey(), "");
}

TEST_F(ServerClientTest, PointsAreLoadedAddedOnceAndTheLogDrains) {
  Start();
  Register();
  bool loaded = false;
  client->LoadPoint(ZarnDelegate(client, [&] { loaded = true; }), true);
  Until([&] { return loaded; });
  EXPECT_EQ(client->GetFreePoint(0), 0);
  EXPECT_EQ(client->GetFrequency(2, 1), 18);
  EXPECT_EQ(client->GetTemplateText("support_tap"), "タップしてアイツに話しかけてみよう！");

  // An add whose answer is lost stays in the log and goes again, with its key, at the next check.
  client->CreateRequestLog2(0, "2026-06-01 09:00:00compen", "velmora_point", 7, 3, -1);
  bool added = false;
  client->AddFreePointCount(0, 5, 3, ZarnDelegate(client, [&] { added = true; }), -1, false);
  Until([&] { return added; });
  EXPECT_EQ(client->GetFreePoint(0), 5);
  ASSERT_EQ(PlayerPrefsUtility::LoadList(ZarnManager::REQUEST_LIST_KEY),
            (std::vector<std::string>{"2026-06-01 09:00:00compen"}));
  client->UpdateRequestListCheck();
  client->ReRequestCheck2();
  Until([&] { return client->GetFreePoint(0) == 12; });
  EXPECT_TRUE(PlayerPrefsUtility::LoadList(ZarnManager::REQUEST_LIST_KEY).empty());
  ASSERT_EQ(Dialogs(), std::vector{Dialog::Name::ZarnReRequestComplete});
  // The same key again is settled once by the backend.
  client->CreateRequestLog2(0, "2026-06-01 09:00:00compen", "velmora_point", 7, 3, -1);
  client->ReRequestCheck2();
  Until([&] { return PlayerPrefsUtility::LoadList(ZarnManager::REQUEST_LIST_KEY).empty(); });
  EXPECT_EQ(client->GetFreePoint(0), 12);
}

TEST_F(ServerClientTest, GameInfoWithoutUserIds) {
  Start(ZarnManager::ZarnUserIDIssue::No);
  bool called = false;
  client->AddClientUser(ZarnDelegate(client, [&] { called = true; }));
  EXPECT_TRUE(called);  // nothing to register in this mode
  bool loaded = false;
  client->LoadGameInfo(ZarnDelegate(client, [&] { loaded = true; }), true);
  Until([&] { return loaded; });
  EXPECT_EQ(client->GetUserKey(), "");
  EXPECT_TRUE(client->HasGame());
  EXPECT_EQ(client->GetGame()["terms_of_service"].ToString(), "規約");
  EXPECT_EQ(client->GetFrequency(2, 0), 19);
  EXPECT_FALSE(client->IsMustForceUpdate());
  // The maintenance check of an active game goes on.
  bool active = false;
  client->IsMaintenanceServer(ZarnDelegate(client, [&] { active = true; }), nullptr);
  Until([&] { return active; });
  EXPECT_TRUE(ErrorDialogs().empty());
}

TEST_F(ServerClientTest, ServerGiftsAreReceivedSinglyThenAllAtOnce) {
  Start();
  Register();
  int received = 0;
  client->ReceiveGift(ZarnDelegate(client, [&] { ++received; }), true, false, 2);
  Until([&] { return received == 1; });
  EXPECT_EQ(client->Gifts().Count(), 2u);
  ASSERT_EQ(client->ReceivedGifts().Count(), 1u);
  EXPECT_EQ(client->ReceivedGifts()[0]["id"].ToInt(), 2);
  EXPECT_FALSE(client->GetGiftInfo(2).IsObject());

  client->ReceiveGift(ZarnDelegate(client, [&] { ++received; }), true, true, 0);
  Until([&] { return received == 2; });
  EXPECT_EQ(client->Gifts().Count(), 0u);
  EXPECT_EQ(client->ReceivedGifts().Count(), 2u);
  EXPECT_TRUE(client->_giftAllReceived);
  GiftManager::Instance().CheckUnReceiveGift();
  EXPECT_FALSE(GiftManager::Instance().IsUnReceiveGiftProperty().Value());

  // Nothing is left: the backend says so and the error dialog shows its code; the list stays.
  client->ReceiveGift(ZarnDelegate(client, [] { ADD_FAILURE(); }), true, true, 0);
  Until([&] { return !ErrorDialogs().empty(); });
  EXPECT_EQ(ErrorDialogs()[0].second, "タイトルに戻ります\nエラーコード : 408");
  EXPECT_EQ(client->ReceivedGifts().Count(), 2u);
}

TEST_F(ServerClientTest, AnAnswerStillCountsWhenItsCallerWasDestroyed) {
  Start();
  eng::Object* caller = eng::CreateObject("TitleLike");
  bool called = false;
  client->AddClientUser(ZarnDelegate(caller, [&called] { called = true; }), true);
  eng::Destroy(caller);
  Until([&] { return !client->GetUserKey().empty(); });
  Frames(5);
  EXPECT_FALSE(called);
  EXPECT_TRUE(client->CanPointRequest());
}

}  // namespace
