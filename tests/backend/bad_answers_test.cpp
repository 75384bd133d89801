// What the player sees for each kind of broken or unwelcome answer to the point load, and that a
// failed answer leaves the save files, the preferences and the clock as they were.
#include "backend/backend_fixture.h"
#include "backend/scripted_http.h"
#include "storage/prefs/player_prefs_utility.h"

#include <fstream>
#include <iterator>

namespace {

constexpr const char* kKey = "abcd1234efgh5678";

std::string PointAnswer(const std::string& game, const std::string& extra = "") {
  return R"({"status":204,"client_user_id":4,"client_user_state":0,
    "point":{"velmora_point":{"free":12}},"Game":)" +
         game + R"(,"game_id":1,"point_histories":[],"gifts":[],
    "notice_latest_datetime":"2026-01-03 12:00:00","datetime":"2026-06-01 10:00:00",
    "ad_manages":"{\"2\":[{\"ad_network_id\":1,\"frequency\":19}]}")" +
         extra + "}";
}
const std::string kGame =
    R"({"state":200,"name":"Velmora","text_template":"{\"support_tap\":\"タップしてね\"}",
        "maintenance_remarks":"点検中です","maintenance_datetime":"2099-01-01 00:00:00"})";

struct Case {
  const char* name;
  eng::HttpResponse response;
  std::string message;  // the connection-error message, "" for no dialog
};

const std::string kBack = "タイトルに戻ります\nエラーコード : ";

class BadAnswerTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    Start(http, "http://127.0.0.1:1");
    client->SaveUserKey(kKey);
  }
  // What a failed or unwelcome answer must not touch: every file under the save folder and every
  // preference but the stored failed request type, which the title reads at its next start.
  struct Saves {
    std::map<std::string, std::string> files, prefs;
    bool operator==(const Saves&) const = default;
  };
  // The names of what differs, for the failure message.
  static std::string Changed(const Saves& a, const Saves& b) {
    std::string out;
    auto diff = [&out](const std::map<std::string, std::string>& x,
                       const std::map<std::string, std::string>& y) {
      for (const auto& [k, v] : x)
        if (!y.count(k) || y.at(k) != v) out += k + " ";
      for (const auto& [k, v] : y)
        if (!x.count(k)) out += k + " ";
    };
    diff(a.files, b.files);
    diff(a.prefs, b.prefs);
    return out;
  }
  Saves Snapshot() const {
    Saves s;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root / "files"))
      if (e.is_regular_file()) {
        std::ifstream in(e.path(), std::ios::binary);
        s.files[e.path().lexically_relative(root).string()] =
            std::string(std::istreambuf_iterator<char>(in), {});
      }
    s.prefs = prefs.values;
    s.prefs.erase(ZarnManager::FAILED_REQUEST_TYPE_KEY);
    return s;
  }
  // Loads points once; true when the callback ran.
  bool Load() {
    bool called = false;
    client->LoadPoint(ZarnDelegate(client, [&called] { called = true; }), true);
    Frames(3);
    return called;
  }
  ScriptedHttp http;
};

TEST_F(BadAnswerTest, FailuresShowTheirCodeAndChangeNothing) {
  const Case cases[] = {
      {"refused", {.status = -1, .error = "Connection refused"}, kBack + "-1"},
      {"time-out", {.status = -1, .error = "Timeout was reached"}, kBack + "-1"},
      {"HTTP 500", {.status = 500, .body = "oops"}, kBack + "-1"},
      {"HTTP 204", {.status = 204}, ""},
      {"HTTP 301", {.status = 301, .headers = {{"Location", "http://elsewhere/"}}}, ""},
      {"no JSON", ScriptedHttp::Json("<html>status: down</html>"), kBack + "0"},
      {"no status", ScriptedHttp::Json(R"({"point":{}})"), kBack + "0"},
      {"status as text", ScriptedHttp::Json(R"({"status":"204"})"), kBack + "0"},
      {"array", ScriptedHttp::Json(R"([{"status":204}])"), kBack + "0"},
      {"game not an object", ScriptedHttp::Json(PointAnswer(R"("x")")), kBack + "0"},
      {"no game id",
       ScriptedHttp::Json(
           PointAnswer(kGame).replace(PointAnswer(kGame).find("\"game_id\":1,"), 12, "")),
       kBack + "0"},
      {"bad clock", ScriptedHttp::Json(PointAnswer(kGame, R"(,"datetime":"soon")")), kBack + "0"},
      {"gift without id",
       ScriptedHttp::Json(PointAnswer(kGame, R"(,"gifts":[{"GiftContent":[]}])")), kBack + "0"},
      {"points mistyped", ScriptedHttp::Json(PointAnswer(kGame, R"(,"point":{"velmora_point":3})")),
       kBack + "0"},
      {"ad settings not JSON", ScriptedHttp::Json(PointAnswer(kGame, R"(,"ad_manages":"{")")),
       kBack + "0"},
      {"refused by the backend", ScriptedHttp::Json(R"({"status":402})"), kBack + "402"},
      // The point load takes maintenance as a failure of its own code; only adds and uses
      // answer it with the maintenance dialog.
      {"status 301", ScriptedHttp::Json(R"({"status":301,"maintenance_common_remarks":"点検"})"),
       kBack + "301"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (eng::Object* d : errorCanvas->children()) eng::Destroy(d);
    Frames(1);
    const Saves savesBefore = Snapshot();
    auto prefsBefore = prefs.values;
    std::string clockBefore = DateTimeServer::GetNowTimeStr();
    std::string playerBefore =
        SaveManager::Instance().GetJsonFileNameFullPath(SaveKey::SaveFileName::player);
    http.answer = [&c](const eng::HttpRequest&) { return c.response; };
    EXPECT_FALSE(Load());
    auto dialogs = ErrorDialogs();
    if (c.message.empty()) {
      EXPECT_TRUE(dialogs.empty());
    } else {
      ASSERT_EQ(dialogs.size(), 1u);
      EXPECT_EQ(dialogs[0].first, "接続エラー");
      EXPECT_EQ(dialogs[0].second, c.message);
    }
    bool transport = c.message == kBack + "-1";
    auto prefsAfter = prefs.values;
    EXPECT_EQ(prefsAfter.count(ZarnManager::FAILED_REQUEST_TYPE_KEY)
                  ? prefsAfter[ZarnManager::FAILED_REQUEST_TYPE_KEY]
                  : "",
              transport ? "3" : prefsBefore[ZarnManager::FAILED_REQUEST_TYPE_KEY]);
    prefsAfter.erase(ZarnManager::FAILED_REQUEST_TYPE_KEY);
    prefsBefore.erase(ZarnManager::FAILED_REQUEST_TYPE_KEY);
    EXPECT_EQ(prefsAfter, prefsBefore);
    EXPECT_EQ(client->GetUserKey(), kKey);
    EXPECT_LE(DateTimeServer::GetNowTime().ToSeconds() - DateTime::Parse(clockBefore)->ToSeconds(),
              1);
    EXPECT_FALSE(client->HasGame());
    EXPECT_EQ(client->GetFreePoint(0), -1);
    EXPECT_FALSE(std::filesystem::exists(playerBefore));
    EXPECT_EQ(Changed(Snapshot(), savesBefore), "");
  }
}

TEST_F(BadAnswerTest, AGoodAnswerIsTakenWholeWithOptionalEntriesNull) {
  http.answer = [](const eng::HttpRequest&) {
    return ScriptedHttp::Json(PointAnswer(
        kGame, R"(,"gifts":null,"point_histories":null,"notice_latest_datetime":null)"));
  };
  EXPECT_TRUE(Load());
  EXPECT_TRUE(ErrorDialogs().empty());
  EXPECT_EQ(client->GetFreePoint(0), 12);
  EXPECT_EQ(client->GetTemplateText("support_tap"), "タップしてね");
  EXPECT_EQ(client->GetFrequency(2, 0), 19);
  EXPECT_EQ(client->GetFrequency(2, 1), -99);
  EXPECT_EQ(client->Gifts().Count(), 0u);
  EXPECT_EQ(client->_clientUserID, 4);
  // The clock takes the server's Japan time (the device zone is recorded as Japan here).
  EXPECT_EQ(DateTimeServer::GetNowTimeStr().substr(0, 10), "2026-06-01");
}

TEST_F(BadAnswerTest, GameStatesOtherThanActiveOpenOneDialogEach) {
  struct Row {
    int state;
    const char* title;
    const char* message;
  } rows[] = {{300, "確認", "点検中です"},
              {400, "サービス終了", "本アプリのサービスは終了しております"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.state);
    for (eng::Object* d : errorCanvas->children()) eng::Destroy(d);
    Frames(1);
    std::string game = kGame;
    game.replace(game.find("200"), 3, std::to_string(r.state));
    // A good answer first: taking the clock records the device's zone and day once.
    http.answer = [](const eng::HttpRequest&) { return ScriptedHttp::Json(PointAnswer(kGame)); };
    ASSERT_TRUE(Load());
    const Saves before = Snapshot();
    http.answer = [&game](const eng::HttpRequest&) {
      return ScriptedHttp::Json(PointAnswer(game));
    };
    // The record is taken, so the callback runs; the state's dialog opens once for both posts.
    EXPECT_TRUE(Load());
    EXPECT_TRUE(Load());
    auto dialogs = ErrorDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].first, r.title);
    EXPECT_EQ(dialogs[0].second, r.message);
    EXPECT_EQ(Changed(Snapshot(), before), "");
    EXPECT_EQ(client->GetUserKey(), kKey);
  }
}

TEST_F(BadAnswerTest, MaintenanceAnswerToAnAddShowsTheMaintenanceDialog) {
  http.answer = [](const eng::HttpRequest&) { return ScriptedHttp::Json(PointAnswer(kGame)); };
  ASSERT_TRUE(Load());
  const Saves before = Snapshot();
  http.answer = [](const eng::HttpRequest&) {
    return ScriptedHttp::Json(R"({"status":301,"maintenance_common_remarks":"ただいま点検中"})");
  };
  bool added = false;
  client->AddFreePointCount(0, 5, 3, ZarnDelegate(client, [&added] { added = true; }), -1, false);
  Frames(3);
  EXPECT_TRUE(added);  // a maintenance answer counts as handled
  EXPECT_TRUE(ErrorDialogs().empty());
  ASSERT_EQ(Dialogs(), std::vector{Dialog::Name::MaintenanceTitleBack});
  EXPECT_FALSE(client->CanPointRequest());
  // The logged add is settled, so it is not sent again.
  EXPECT_TRUE(PlayerPrefsUtility::LoadList(ZarnManager::REQUEST_LIST_KEY).empty());
  Saves after = Snapshot();
  after.prefs.erase(ZarnManager::REQUEST_LIST_KEY);
  EXPECT_EQ(Changed(after, before), "");
}

TEST_F(BadAnswerTest, ForcedUpdateOpensTheStoreDialogOnceItsStartHasCome) {
  http.answer = [](const eng::HttpRequest&) {
    return ScriptedHttp::Json(PointAnswer(
        kGame,
        R"(,"force_update_info":{"force_update_flg":true,"force_update_start":"2026-06-01 10:00:05","version":"1.1.0"})"));
  };
  ASSERT_TRUE(Load());
  EXPECT_FALSE(client->IsMustForceUpdate());
  EXPECT_TRUE(Dialogs().empty());
  for (int i = 0; i < 6; ++i) DateTimeServer::IncrementServerTime();
  const Saves before = Snapshot();
  EXPECT_TRUE(client->IsMustForceUpdate());
  EXPECT_EQ(Dialogs(), std::vector{Dialog::Name::ForceUpdate});
  EXPECT_EQ(Changed(Snapshot(), before), "");
  // A later answer that turns it off is followed.
  http.answer = [](const eng::HttpRequest&) {
    return ScriptedHttp::Json(
        PointAnswer(kGame, R"(,"force_update_info":{"force_update_flg":false})"));
  };
  ASSERT_TRUE(Load());
  EXPECT_FALSE(client->IsMustForceUpdate());
}

}  // namespace
