// The title flow's pages drawn at a phone's size, for looking at (written under VELMORA_SHOTS or
// the temp folder): the title after a good answer, the terms, the transfer dialog's choices, the
// issued code and the receive page with its alert.
#include <cstdlib>

#include "backend/gifts/box/gift_dialog.h"
#include "backend/gifts/gift_manager.h"
#include "backend/housead/house_ad.h"
#include "backend/housead/house_ad_store.h"
#include "backend/notice/notice_web_view.h"
#include "backend/notice/zarn_notice_dialog.h"
#include "backend/title_flow_components.h"
#include "backend/transfer/inheritance_dialog.h"
#include "desktop/window.h"
#include "desktop/window_images.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "framework/screens/shell_components.h"
#include "tests/backend/title_devices_fixture.h"
#include "tests/support/shot_path.h"

// Walks the title flow on an offscreen window against the local server, checking a few landmarks
// and writing a picture at each stop. One test starts from the title scene and goes through both
// sides of the transfer dialog by its buttons; the other puts the notice dialog, the house-ad wall
// and the gift box on the dialog canvas in turn. The helpers find objects by name in the active
// scene, press them, let frames pass and save what was drawn.
class TitlePictures : public DevicesTest {
 protected:
  void SetUp() override {
    static desk::Window* window = [] {
      // The last argument 0 leaves a video driver already chosen in the environment as it is.
      setenv("SDL_VIDEODRIVER", "offscreen", 0);
      std::string error;
      return desk::Window::Open({"velmora-test", 563, 1218, false}, &error).release();
    }();
    ASSERT_TRUE(window);
    screen = window;
    graphics = &window->graphics();
    DevicesTest::SetUp();
  }
  void Open() {
    Device("phone");
    RegisterTitleFlowComponents(engine->registry());
    RegisterShellComponents(engine->registry());
    eng::SceneManager::LoadScene("ZarnTitleScene");
    Frames(2);
  }
  // Searches by bare name at any depth, not by path. With a name used twice, the first match in
  // the order of the roots wins; null means that no root holds it.
  eng::Object* Find(const std::string& name) {
    for (eng::Object* r : engine->scenes().active().roots())
      if (eng::Object* o = r->FindDeep(name)) return o;
    return nullptr;
  }
  void Tap(const std::string& name) {
    eng::Object* o = Find(name);
    ASSERT_TRUE(o && o->activeInHierarchy()) << name;
    auto* b = o->GetComponent<eng::ui::Button>();
    ASSERT_TRUE(b && b->IsInteractable()) << name;
    b->Press();
    // Half a second is 30 frames, time for the page that the press opens to be in place before the
    // next lookup or shot.
    Wait(0.5);
  }
  void Shot(const std::string& name) {
    ASSERT_TRUE(engine->Draw(true));
    eng::Image image;
    ASSERT_TRUE(screen->graphics().ReadPixels(image.width, image.height, image.rgba));
    const auto out = vtest::ShotPath(name + ".png");
    desk::SdlImageDecoder png;
    ASSERT_TRUE(png.WritePng(image, out.c_str()));
  }
  desk::Window* screen = nullptr;
};

TEST_F(TitlePictures, TitleAndTransferPages) {
  Open();
  Wait(0.5);
  Shot("title_caution");
  // The button may not be found yet or may still be hidden, so both are asked on each round.
  Until([&] { return Find("_btnMainScene") && Find("_btnMainScene")->activeInHierarchy(); });
  Wait(1.5);
  Shot("title_revealed");

  Tap("_btnInheritance");
  ASSERT_TRUE(Find("_choices")->activeInHierarchy());
  Shot("transfer_choices");
  Tap("_btnChoiceSend");
  ASSERT_TRUE(Find("_rules")->activeInHierarchy());
  Shot("transfer_rules");
  Tap("_btnRuleYes");
  Tap("_btnSend");
  Until([&] { return Find("_sendComplete")->activeInHierarchy(); });
  EXPECT_EQ(Find("_txtClientUserId")->GetComponent<eng::ui::Text>()->text(), client->GetUserKey());
  Shot("transfer_code_issued");
  Tap("_btnClose");
  Wait(1);
  // The second pass needs the first dialog gone: lookups go by name, and a leftover dialog's
  // buttons could be found in place of the new one's.
  EXPECT_EQ(Find("_choices"), nullptr) << "the dialog closed";

  Tap("_btnInheritance");
  Tap("_btnChoiceReceive");
  Tap("_btnRuleYes");
  Find("_inputFieldUserId")->GetComponent<eng::ui::InputField>()->SetText("Not Valid!");
  Tap("_btnReceive");
  // There is no Until before this: the alert has to be up within the half second that Tap runs.
  EXPECT_TRUE(Find("_txtReceiveAlert")->activeInHierarchy());
  Shot("transfer_receive_alert");
}

// The notice page, the house-ad wall and the gift box, as the player sees them.
TEST_F(TitlePictures, NoticeHouseAdsAndGiftBox) {
  Device("phone");
  RegisterTitleFlowComponents(engine->registry());
  SetItemSheet();
  Register();

  ZarnNoticeDialog* notice = ZarnNoticeDialogCreator::CreateDialog(nullptr);
  ASSERT_TRUE(notice);
  Frames(1);
  eng::Object* area = notice->object().FindDeep("Webview");
  ASSERT_TRUE(area && !area->children().empty());
  NoticeWebView* view = area->children()[0]->GetComponent<NoticeWebView>();
  ASSERT_TRUE(view);
  Until([&] { return view->IsLoaded(); });
  Wait(0.2);
  Shot("notice_page");
  ZarnNotice::HideNoticeWebView();
  // The dialog is taken down by hand so that it does not cover the wall in the next picture.
  eng::Destroy(&notice->object());

  HouseAdStore::LoadHouseAdGroupData({});
  Wait(1.5);
  auto* wall = eng::Templates::Instantiate<HouseAd>("Prefabs/Screen/HouseAd", dialogCanvas);
  ASSERT_TRUE(wall);
  wall->Show();
  Wait(0.2);
  // The two entries are the two house ads of the local server's world, both in group 4.
  EXPECT_EQ(wall->object().FindDeep("_content")->children().size(), 2u);
  Shot("house_ads");
  eng::Destroy(&wall->object());

  ASSERT_TRUE(GiftManager::Instance().AddLocalGiftItem(
      Zarn::Item::ExpCola, 2, "2025-12-31 09:00:00_1", 3, "おみまい", "2025-12-31 09:00:00"));
  GiftDialog* box = GiftDialogCreator::CreateDialog(nullptr);
  ASSERT_TRUE(box);
  Wait(0.5);
  // The world's three gifts are open from 2026-01-01 to 2099-12-31, which includes the server's
  // fixed clock of 2026-06-01; with the local gift added above that makes 3 + 1 = 4.
  EXPECT_EQ(box->object().FindDeep("_content")->children().size(), 4u);
  Shot("gift_box");
}
