// The connecting overlays and the backend error dialog as the player meets them.
#include "backend/backend_fixture.h"
#include "backend/dialogs/connecting.h"
#include "backend/dialogs/connecting_dialog.h"
#include "backend/scripted_http.h"

namespace {

// The tests drive the overlays through notifications and direct calls, then count what hangs under
// the canvases. ScriptedHttp stands in for the server, and Finished posts the message that ends a
// request.
class OverlayTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    Start(http, "http://127.0.0.1:1");
  }
  int Count(const char* tag, const std::string& name) {
    int n = 0;
    for (eng::Object* c : eng::SceneManager::FindWithTag(tag)->children())
      n += c->name() == name && !c->destroyed();
    return n;
  }
  int Dialogs() { return Count("UICanvas", "ConnectingDialog(Clone)"); }
  void Finished(int type) {
    eng::JsonValue data = eng::JsonValue::Object();
    data.Set("requestType", type);
    MessageCenter::Instance().PostNotification(client, "ZarnConnectingFinished", data);
  }
  ScriptedHttp http;
};

// Two Show calls give two separate overlays, and one Remove takes away one of them, so each Show
// needs its own Remove unless an error dialog opens.
TEST_F(OverlayTest, LightOverlaysStackAndLeaveOneAtATime) {
  Connecting::Show();
  Connecting::Show();
  EXPECT_EQ(Count("ConnectingCanvas", "Connecting"), 2);
  Connecting::Remove();
  Frames(1);
  EXPECT_EQ(Count("ConnectingCanvas", "Connecting"), 1);
  // An error dialog takes the last one away as it opens.
  ZarnErrorDialogCreator::CreateRequestErrorDialog(-2);
  Frames(1);
  EXPECT_EQ(Count("ConnectingCanvas", "Connecting"), 0);
  EXPECT_EQ(ErrorDialogs().at(0).second, "タイトルに戻ります\nエラーコード : -2");
}

// framesOpen is how long the dialog stays after the finish message. The same SendSecretGameData
// request holds it for 60 frames without a stored password and 78 with one.
TEST_F(OverlayTest, TheConnectingDialogClosesByRequestType) {
  struct Row {
    Zarn::RequestType type;
    bool password, allGifts;
    int framesOpen;  // -1: stays
  } rows[] = {
      {Zarn::RequestType::LoadPoints, false, false, 0},
      {Zarn::RequestType::UsePoints, false, true, 24},
      {Zarn::RequestType::SendSecretGameData, false, false, 60},
      {Zarn::RequestType::SendSecretGameData, true, false, 78},
      {Zarn::RequestType::CheckInheritanceNotAutoClose, false, false, -1},
      {Zarn::RequestType::ReceiveGifts, false, true, -1},
  };
  // Rows share one engine, so each must end with no dialog left, or the count of 1 in the next row
  // would fail.
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.type));
    if (r.password)
      prefs.values[ZarnManager::CLIENT_PASSWORD_KEY] = "c2VjcmV0";
    else
      prefs.values.erase(ZarnManager::CLIENT_PASSWORD_KEY);
    // The flag is set to "1" before each row so that the "0" at the end proves that closing the
    // dialog cleared it.
    prefs.values[ZarnManager::DATASAVE_NOW_KEY] = "1";
    MessageCenter::Instance().PostNotification(
        client, r.allGifts ? "ZarnGiftAllReceiveConnectingStart" : "ZarnConnectingStart");
    Frames(1);
    ASSERT_EQ(Dialogs(), 1);
    Finished(static_cast<int>(r.type));
    if (r.framesOpen < 0) {
      Frames(120);
      EXPECT_EQ(Dialogs(), 1);
      // A dialog that outlasts 120 frames does not close by itself and goes only when this message
      // is posted.
      MessageCenter::Instance().PostNotification(client, "ConnectingDialogDestroy");
    } else if (r.framesOpen > 0) {
      // The check allows a little slack around the expected time. For 24 frames the dialog must
      // still be there after 22 and be gone after 22 + 4 + 1 = 27.
      Frames(r.framesOpen - 2);
      EXPECT_EQ(Dialogs(), 1);
      Frames(4);
    }
    Frames(1);
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_EQ(prefs.values[ZarnManager::DATASAVE_NOW_KEY], "0");
  }
}

// The second dialog for state 300 is dropped while the first is open, but both failures count
// though their code is the same: 1 + 1 + 2 = 4.
TEST_F(OverlayTest, OneStateDialogPerStateButEveryRequestFailureShows) {
  ZarnErrorDialogCreator::CreateDialog(300);
  ZarnErrorDialogCreator::CreateDialog(300);
  ZarnErrorDialogCreator::CreateDialog(400);
  client->FailedCallback(0);
  client->FailedCallback(0);
  EXPECT_EQ(ErrorDialogs().size(), 4u);
}

TEST_F(OverlayTest, MaintenanceClosesToTheTitleOnlyOnceItIsOver) {
  // Before any game record the fixed text stands; closing a maintenance with no end date read
  // counts it as over.
  ZarnErrorDialogCreator::CreateDialog(300);
  // The newest dialog is the last child of the canvas.
  auto* dialog = errorCanvas->children().back()->GetComponent<ZarnErrorDialog>();
  ASSERT_NE(dialog, nullptr);
  // The length is in bytes: three Japanese characters of three UTF-8 bytes each make 9.
  EXPECT_EQ(dialog->_txtMessage->text().substr(0, 9), "現在、");
  ASSERT_TRUE(dialog->_btnClose->object().activeSelf());
  ASSERT_TRUE(dialog->_btnYes->object().activeSelf());
  // Pressing Yes must leave the dialog open, since the close button is pressed on the same dialog
  // next.
  dialog->_btnYes->button()->Press();
  EXPECT_EQ(titleBacks, 0);  // the account page, not the title
  dialog->_btnClose->button()->Press();
  Frames(1);
  EXPECT_EQ(titleBacks, 1);
  EXPECT_TRUE(ErrorDialogs().empty());
}

// State 400 hides both buttons that the maintenance dialog shows, so the dialog offers neither the
// account page nor the way back to the title.
TEST_F(OverlayTest, ServiceEndedCannotBeLeft) {
  ZarnErrorDialogCreator::CreateDialog(400);
  auto* dialog = errorCanvas->children().back()->GetComponent<ZarnErrorDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->_btnYes->object().activeSelf());
  EXPECT_FALSE(dialog->_btnClose->object().activeSelf());
}

}  // namespace
