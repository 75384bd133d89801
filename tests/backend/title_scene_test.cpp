// The title as a player meets it, against the local server: the caution card, a new user, the
// terms on the first start and the way into the loading scene; a failed first request shows the
// connection error whose button starts the title again.
#include <algorithm>

#include "backend/title_flow_components.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/screens/shell_components.h"
#include "tests/backend/scripted_http.h"
#include "tests/backend/title_devices_fixture.h"

// What the title asks of the phone's services.
class RecordingServices : public eng::DeviceServices {
 public:
  void OpenUrl(const std::string&) override {}
  void OpenMail(const std::string&, const std::string&, const std::string&) override {}
  void Share(const std::string&, const std::filesystem::path&) override {}
  void SetClipboard(const std::string&) override {}
  std::string Clipboard() const override { return ""; }
  void Vibrate() override {}
  void ScheduleNotification(const eng::LocalNotification&) override {}
  void CancelAllNotifications() override { calls.push_back("cancel notifications"); }
  void RegisterNotificationChannel(const eng::NotificationChannel& channel) override {
    calls.push_back("channel " + channel.id);
  }
  void Track(const std::string& service, const std::string& event, const std::string&) override {
    calls.push_back(service + " " + event);
  }
  void OnPushMessage(std::function<void(const std::string&)>) override {
    calls.push_back("push handler");
  }
  std::vector<std::string> calls;
};

class TitleSceneTest : public DevicesTest {
 protected:
  // The title on a phone of its own against the local server, or on the answers of `scripted`.
  void Open(bool onScript = false, bool withUserKey = true) {
    services = &recorded;
    if (onScript) {
      BackendTest::Start(scripted, "http://127.0.0.1:1");
      if (withUserKey) client->SaveUserKey("abcd1234efgh5678");
    } else {
      Device("phone");
    }
    RegisterTitleFlowComponents(engine->registry());
    RegisterShellComponents(engine->registry());
    eng::SceneManager::LoadScene("ZarnTitleScene");
    Frames(2);
    // The fixture's own canvases went with the scene change; the title has its own.
    errorCanvas = eng::SceneManager::FindWithTag("ErrorDialogCanvas");
    dialogCanvas = eng::SceneManager::FindWithTag("DialogCanvas");
  }
  eng::Object* Find(const std::string& path) {
    for (eng::Object* r : engine->scenes().active().roots())
      if (path.rfind(r->name() + "/", 0) == 0)
        if (eng::Object* o = r->Find(path.substr(r->name().size() + 1))) return o;
    return nullptr;
  }
  bool Shown(const std::string& path) {
    eng::Object* o = Find(path);
    return o && o->activeInHierarchy();
  }
  // A tap on a button that is on screen and takes taps.
  void Tap(eng::Object* o) {
    ASSERT_TRUE(o && o->activeInHierarchy());
    auto* b = o->GetComponent<eng::ui::Button>();
    ASSERT_TRUE(b && b->IsInteractable()) << o->name();
    b->Press();
    Frames(1);
  }
  // The button of an open generic dialog whose name holds `position` ("CenterInDialog").
  eng::Object* DialogButton(const std::string& position,
                            const std::string& canvasTag = "DialogCanvas") {
    eng::Object* canvas = eng::SceneManager::FindWithTag(canvasTag);
    eng::Object* found = nullptr;
    std::function<void(eng::Object*)> walk = [&](eng::Object* o) {
      if (found || o->destroyed() || !o->activeInHierarchy()) return;
      if (o->name().find(position) != std::string::npos && o->GetComponent<eng::ui::Button>())
        found = o;
      for (eng::Object* c : o->children()) walk(c);
    };
    if (canvas) walk(canvas);
    return found;
  }
  // One connection error showing `code` and no start button; its button goes back to the title,
  // which starts it again.
  void ExpectConnectionErrorBackToTitle(const std::string& code) {
    const auto dialogs = ErrorDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].first, "接続エラー");
    EXPECT_NE(dialogs[0].second.find("エラーコード : " + code), std::string::npos)
        << dialogs[0].second;
    EXPECT_FALSE(Shown("Canvas/Title/_btnMainScene"));
    Tap(DialogButton("CenterInDialog", "ErrorDialogCanvas"));
    EXPECT_EQ(titleBacks, 1);
  }
  RecordingServices recorded;
  ScriptedHttp scripted;
};

TEST_F(TitleSceneTest, AFirstStartRegistersAsksForTheTermsAndGoesToLoading) {
  Open();
  // The title readies the notification channels, clears what an earlier run left scheduled and
  // starts the app analytics with its push handler.
  const std::vector<std::string> ready = {"channel Regular", "channel ExpTank",
                                          "cancel notifications",
                                          "app_analytics collection_enabled", "push handler"};
  std::vector<std::string> seen;
  for (const std::string& c : recorded.calls)
    if (std::find(ready.begin(), ready.end(), c) != ready.end()) seen.push_back(c);
  EXPECT_EQ(seen, ready);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind("二つ目の動画広告を初期化", 0) == 0;
  })) << "the second video network is started when the title wakes";
  EXPECT_FALSE(Shown("Canvas/Title/_btnMainScene"));
  Wait(2);
  EXPECT_FALSE(Find("Canvas/_canvasGroupWarning/_btnWarningSkip")
                   ->GetComponent<eng::ui::Button>()
                   ->IsInteractable())
      << "without the terms agreed the card cannot be skipped";
  EXPECT_EQ(client->GetUserKey(), "");
  Until([&] { return !client->GetUserKey().empty(); });
  Until([&] { return Shown("Canvas/Title/_btnMainScene"); });
  EXPECT_EQ(Find("Canvas/Title/_uiTops/Plate/_txtUserID")->GetComponent<eng::ui::Text>()->text(),
            "ユーザーID:" + client->GetUserKey());
  EXPECT_TRUE(ErrorDialogs().empty());
  // The new user's answer goes to the developer log, but never the key it carries.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("\"status\":203") != std::string::npos;
  }));
  for (const std::string& l : lines)
    EXPECT_EQ(l.find(client->GetUserKey()), std::string::npos) << l;

  Tap(Find("Canvas/Title/_btnMainScene"));
  Wait(0.5);
  Tap(DialogButton("LeftInDialog"));
  Wait(0.5);
  EXPECT_EQ(DialogButton("CenterInDialog"), nullptr) << "declining closes the dialog";
  EXPECT_EQ(engine->scenes().active().name(), "ZarnTitleScene");

  Tap(Find("Canvas/Title/_btnMainScene"));
  Wait(0.5);
  Tap(DialogButton("CenterInDialog"));
  Wait(0.6);
  Tap(DialogButton("CenterInDialog"));
  Wait(0.6);
  EXPECT_EQ(engine->scenes().active().name(), "LoadingScene");
  EXPECT_TRUE(
      SaveManager::Instance().GetBool(SaveKey::SaveFileName::player, "IsAgreeTermsOfService"));
}

TEST_F(TitleSceneTest, ANewUserRequestThatFailsShowsTheConnectionErrorWithMinusOne) {
  server->Stop();
  Open();
  Wait(5);
  ExpectConnectionErrorBackToTitle("-1");
}

// A point load answered with a redirect is neither a success nor a failure to the client, which
// then shows nothing; the title must not wait on its background for good.
TEST_F(TitleSceneTest, APointLoadAnsweredWithARedirectShowsTheConnectionErrorWithItsStatus) {
  scripted.answer = [](const eng::HttpRequest& r) {
    if (r.url.find("/Point/get_point") == std::string::npos)
      return eng::HttpResponse{.status = -1, .error = "refused"};
    return eng::HttpResponse{.status = 302};
  };
  Open(true);
  Wait(5);
  ASSERT_EQ(std::count_if(scripted.sent.begin(), scripted.sent.end(),
                          [](const eng::HttpRequest& r) {
                            return r.url.find("/Point/get_point") != std::string::npos;
                          }),
            1);
  ExpectConnectionErrorBackToTitle("302");
}

// A first start during maintenance: the maintenance dialog with the server's remarks, whose button
// goes back to the title, and no connection error beside it.
TEST_F(TitleSceneTest, ANewUserDuringMaintenanceSeesOnlyTheMaintenanceDialog) {
  scripted.answer = [](const eng::HttpRequest& r) {
    if (r.url.find("/EndPoint/addClientUser") == std::string::npos)
      return eng::HttpResponse{.status = -1, .error = "refused"};
    return ScriptedHttp::Json(R"({"status":301,"maintenance_common_remarks":"ただいま点検中"})");
  };
  Open(true, false);
  Wait(5);
  EXPECT_TRUE(ErrorDialogs().empty());
  EXPECT_EQ(client->GetUserKey(), "");
  EXPECT_FALSE(Shown("Canvas/Title/_btnMainScene"));
  eng::Object* remarks = dialogCanvas ? dialogCanvas->FindDeep("Text0") : nullptr;
  ASSERT_NE(remarks, nullptr);
  EXPECT_EQ(remarks->GetComponent<eng::ui::Text>()->text(), "ただいま点検中");
  Tap(DialogButton("CenterInDialog"));
  EXPECT_EQ(titleBacks, 1);
}

// Issuing a code while the server is away: the send-failed page, whose retry brings back the send
// page with its button, and a second try that goes through.
TEST_F(TitleSceneTest, AFailedSendOffersARetryWithTheSendButtonBack) {
  Open();
  Until([&] { return Shown("Canvas/Title/_btnMainScene"); });
  Tap(Find("Canvas/Title/_uiBottoms/_btnInheritance"));
  Wait(0.5);
  auto dialog = [&](const std::string& name) {
    eng::Object* ui = eng::SceneManager::FindWithTag("UICanvas");
    return ui ? ui->FindDeep(name) : nullptr;
  };
  Tap(dialog("_btnChoiceSend"));
  Wait(0.5);
  Tap(dialog("_btnRuleYes"));
  Wait(0.5);
  server->Stop();
  Tap(dialog("_btnSend"));
  Wait(3);
  ASSERT_TRUE(dialog("_sendFailed")->activeInHierarchy());
  EXPECT_FALSE(client->IsPasswordStored());
  Tap(dialog("_btnSendFailedRetry"));
  EXPECT_TRUE(dialog("_sends")->activeInHierarchy());
  EXPECT_TRUE(dialog("_btnSend")->activeInHierarchy()) << "the send page can send again";
}

TEST_F(TitleSceneTest, TheMenuOffersItsThreeButtonsEachInItsOwnPlace) {
  Open();
  Until([&] { return Shown("Canvas/Title/_btnMainScene"); });
  Wait(1);
  Tap(Find("Canvas/Title/_uiTops/_btnMenu"));
  Wait(0.5);
  eng::Object* buttons = nullptr;
  for (eng::Object* child : dialogCanvas->children())
    if (auto* d = child->GetComponent<CustomDialogManager>())
      if (d->DialogName() == Dialog::Name::TitleMenu) buttons = d->Buttons();
  ASSERT_TRUE(buttons);
  std::vector<float> ys;
  for (eng::Object* b : buttons->children()) ys.push_back(b->transform().localPosition().y);
  ASSERT_EQ(ys.size(), 3u);
  EXPECT_GT(ys[0], ys[1] + 120) << "buttons 120 high must not overlap";
  EXPECT_GT(ys[1], ys[2] + 120);
  // The second shows the terms to read.
  Tap(buttons->children()[1]);
  Wait(0.5);
  EXPECT_EQ(Dialogs().back(), Dialog::Name::FirstAppLaunchTermsOfService);
}
