// The client against the real local server on a free port, over real HTTP: registration, points
// and the request log, game info, and server gifts received one at a time and all at once.
#include <chrono>
#include <fstream>

#include "backend/backend_fixture.h"
#include "backend/gifts/gift_manager.h"
#include "desktop/http.h"
#include "storage/prefs/player_prefs_utility.h"
#include "velmora_server/server.h"

namespace {

constexpr const char* kWorld = R"(
[game]
id = 1
package_id = "com.example.velmora"
state = 200
name = "Velmora"
inheritance_period = 30
maintenance_remarks = "点検中です"
maintenance_datetime = "2026-01-01 00:00:00"
terms_of_service = "規約"
privacy_policy = "方針"

[force_update]
flag = false
start = "2030-01-01 00:00:00"
version = "1.0.0"

[text_templates]
support_tap = "タップしてアイツに話しかけてみよう！"

[points]
kinds = ["velmora_point"]

[ads]
"2" = [{ ad_network_id = 1, frequency = 19 }, { ad_network_id = 1, frequency = 18 }]

[[gifts]]
id = 1
name = "ようこそプレゼント"
start = "2026-01-01 00:00:00"
end = "2099-12-31 23:59:59"
contents = [{ item_id = 1, count = 50, item_name = "ダイヤ" }, { item_id = 3, count = 1, item_name = "フィーバーメガホン" }]

[[gifts]]
id = 2
name = "おわびプレゼント"
start = "2026-01-01 00:00:00"
end = "2099-12-31 23:59:59"
contents = [{ item_id = 2, count = 3, item_name = "EXPコーラ" }]

[[gifts]]
id = 3
name = "夏のプレゼント"
start = "2026-01-01 00:00:00"
end = "2099-12-31 23:59:59"
contents = [{ item_id = 1, count = 10, item_name = "ダイヤ" }]
)";

class ServerClientTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    std::filesystem::create_directories(root / "server" / "content");
    std::ofstream(root / "server" / "world.toml") << kWorld;
    velmora_server::Options o;
    o.dataDir = root / "server";
    o.worldFile = root / "server" / "world.toml";
    o.contentDir = root / "server" / "content";
    o.port = 0;
    o.embedded = true;
    // 2026-06-01 10:00:00 in Japan.
    o.clock = [] { return std::chrono::system_clock::from_time_t(1780275600); };
    server = std::make_unique<velmora_server::Server>(o);
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
  }
  void TearDown() override {
    BackendTest::TearDown();
    // Closing the client's connections first lets the server stop without waiting on them.
    http.reset();
    server->Stop();
  }
  void Start(ZarnManager::ZarnUserIDIssue issue = ZarnManager::ZarnUserIDIssue::Yes) {
    BackendTest::Start(*http, server->BaseUrl(), issue);
  }
  // Steps frames until `done` holds, waiting on the sockets between frames.
  void Until(const std::function<bool()>& done) {
    for (int i = 0; i < 500 && !done(); ++i) {
      http->Wait(10);
      Frames(1);
    }
    ASSERT_TRUE(done());
    Frames(2);
  }
  void Register() {
    bool called = false;
    client->AddClientUser(ZarnDelegate(client, [&called] { called = true; }), true);
    Until([&] { return called; });
  }

  std::unique_ptr<desk::CurlHttp> http = std::make_unique<desk::CurlHttp>();
  std::unique_ptr<velmora_server::Server> server;
};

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
