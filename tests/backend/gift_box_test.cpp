// The gift box against the local server, by taps: one gift received from its row shows what it
// was and leaves the others; receive-all takes the rest with the local gifts and ends with the
// all-received dialog and no connecting dialog.
#include "backend/gifts/box/gift_dialog.h"
#include "backend/gifts/gift_manager.h"
#include "backend/title_flow_components.h"
#include "desktop/window.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/backend/title_devices_fixture.h"

class GiftBoxTest : public DevicesTest {
 protected:
  void Open() {
    Device("phone");
    RegisterTitleFlowComponents(engine->registry());
    SetItemSheet();
    Register();
    bool loaded = false;
    client->LoadPoint(ZarnDelegate(client, [&] { loaded = true; }), true);
    Until([&] { return loaded; });
    box = GiftDialogCreator::CreateDialog(nullptr);
    ASSERT_TRUE(box);
    Wait(0.5);
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> titles;
    eng::Object* content = box->object().FindDeep("_content");
    for (eng::Object* row : content->children())
      if (!row->destroyed())
        titles.push_back(row->FindDeep("_txtTitle")->GetComponent<eng::ui::Text>()->text());
    return titles;
  }
  void TapRow(size_t i) {
    eng::Object* content = box->object().FindDeep("_content");
    eng::Object* button = content->children()[i]->FindDeep("_btnReceive");
    ASSERT_TRUE(button->GetComponent<eng::ui::Button>()->IsInteractable());
    button->GetComponent<eng::ui::Button>()->Press();
  }
  GiftDialog* box = nullptr;
};

TEST_F(GiftBoxTest, OneGiftFromItsRowThenTheRestAllAtOnce) {
  Open();
  ASSERT_TRUE(GiftManager::Instance().AddLocalGiftItem(
      Zarn::Item::ExpCola, 2, "2025-12-31 09:00:00_1", 3, "おみまい", "2025-12-31 09:00:00"));
  MessageCenter::Instance().PostNotification(client, "GiftReceivedDialogUpdate");
  Frames(2);
  // Three server gifts that started on one day (the greatest id on top), then the older local gift.
  EXPECT_EQ(Rows().size(), 4u);
  EXPECT_FALSE(box->object().FindDeep("_txtEmpty")->activeInHierarchy());

  const int diamonds = client->GetItemCount(Zarn::Item::Dia);
  TapRow(0);  // the summer gift: 10 diamonds
  // Over real HTTP: the answer takes what it takes, so wait for what it brings.
  Until([&] { return !Dialogs().empty(); });
  EXPECT_EQ(client->GetItemCount(Zarn::Item::Dia), diamonds + 10);
  EXPECT_EQ(Dialogs(), std::vector<Dialog::Name>{Dialog::Name::GiftReceived});
  EXPECT_EQ(Rows().size(), 3u);
  // It shows the diamond on a frame, and its OK closes it.
  CustomDialogManager* received = nullptr;
  for (eng::Object* child : dialogCanvas->children())
    if (auto* d = child->GetComponent<CustomDialogManager>())
      if (d->DialogName() == Dialog::Name::GiftReceived) received = d;
  ASSERT_TRUE(received);
  std::vector<std::string> pictures;
  for (eng::Object* o : received->Images()->children())
    if (auto* image = o->GetComponent<eng::ui::Image>(); image && image->sprite())
      pictures.push_back(image->sprite()->name);
  EXPECT_EQ(pictures, (std::vector<std::string>{"panel_inner", "item_dia"}));
  received->Buttons()->Find("CenterInDialog")->GetComponent<eng::ui::Button>()->Press();
  Wait(1);
  EXPECT_TRUE(Dialogs().empty());

  box->object().FindDeep("_btnAllReceive")->GetComponent<eng::ui::Button>()->Press();
  Until([&] { return Rows().empty(); });
  Wait(2);  // the connecting overlay fades out
  EXPECT_EQ(client->GetItemCount(Zarn::Item::Dia), diamonds + 10 + 50);
  EXPECT_EQ(client->GetItemCount(Zarn::Item::ExpCola), 3 + 2);
  EXPECT_EQ(client->GetItemCount(Zarn::Item::FeverMegaphone), 1);
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(box->object().FindDeep("_txtEmpty")->activeInHierarchy());
  const auto open = Dialogs();
  EXPECT_EQ(std::count(open.begin(), open.end(), Dialog::Name::GiftReceived), 0)
      << "receive-all opens no single-gift dialog";
  EXPECT_EQ(std::count(open.begin(), open.end(), Dialog::Name::ZarnGiftAllReceived), 1);
  EXPECT_EQ(eng::SceneManager::FindWithTag("UICanvas")->FindDeep("ConnectingDialog(Clone)"),
            nullptr);
}
