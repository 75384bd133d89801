// The gift box against the local server, by taps: one gift received from its row shows what it
// was and leaves the others; receive-all takes the rest with the local gifts and ends with the
// all-received dialog and no connecting dialog.
#include "backend/gifts/box/gift_dialog.h"
#include "backend/gifts/box/gift_list_parts.h"
#include "backend/gifts/box/gift_received_item_parts.h"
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
  static std::vector<std::string> Pictures(CustomDialogManager& dialog) {
    std::vector<std::string> names;
    for (eng::Object* o : dialog.Images()->children())
      if (auto* image = o->GetComponent<eng::ui::Image>(); image && image->sprite())
        names.push_back(image->sprite()->name);
    return names;
  }
  static std::string FirstLine(CustomDialogManager& dialog) {
    return dialog.Texts()->child(0)->GetComponent<eng::ui::Text>()->text();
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
  eng::Object* content = box->object().FindDeep("_content");
  EXPECT_TRUE(content->children()[0]->GetComponent<GiftListParts>());
  EXPECT_TRUE(content->children()[3]->GetComponent<LocalGiftListParts>());

  const int diamonds = client->GetItemCount(Zarn::Item::Dia);
  TapRow(0);  // the summer gift: 10 diamonds
  // Over real HTTP: the answer takes what it takes, so wait for what it brings.
  Until([&] { return !Dialogs().empty(); });
  EXPECT_EQ(client->GetItemCount(Zarn::Item::Dia), diamonds + 10);
  EXPECT_EQ(Dialogs(), std::vector<Dialog::Name>{Dialog::Name::GiftReceived});
  EXPECT_EQ(Rows().size(), 3u);
  // It names the diamonds and shows them on the item frame, and its OK closes it.
  CustomDialogManager* received = nullptr;
  for (eng::Object* child : dialogCanvas->children())
    if (auto* d = child->GetComponent<CustomDialogManager>())
      if (d->DialogName() == Dialog::Name::GiftReceived) received = d;
  ASSERT_TRUE(received);
  EXPECT_EQ(FirstLine(*received), "ダイヤ x 10\nを受け取りました！");
  EXPECT_EQ(Pictures(*received), (std::vector<std::string>{"item_box", "item_dia"}));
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

// Dialog 7 finds its item by item id, point id, item kind or point kind, in that order, and may
// show an album sticker in place of the item; without its table it keeps the definition's own
// line and shows no picture.
TEST_F(GiftBoxTest, TheReceivedDialogNamesItsItemByAnyKey) {
  Open();
  struct Case {
    const char* params;
    const char* line;
    std::vector<std::string> pictures;
  };
  const std::vector<Case> cases = {
      {R"({"itemID": 2, "count": 1234})",
       "EXPコーラ x 1,234\nを受け取りました！",
       {"item_box", "item_cola"}},
      {R"({"itemID": 0, "itemNo": 2, "count": 3})",
       "フィーバーメガホン x 3\nを受け取りました！",
       {"item_box", "item_megaphone"}},
      {R"({"itemID": 1, "count": 1, "stickerImage": "collection_mini_Lv02"})",
       "ダイヤ x 1\nを受け取りました！",
       {"item_box", "collection_mini_Lv02"}},
      {nullptr, "{0} x {1}\nを受け取りました！", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    if (c.params)
      DialogManager::Instance().HashParams()["GiftReceived"] = *eng::JsonValue::Parse(c.params);
    auto* dialog = DialogManager::Instance().CreateDialog(Dialog::Name::GiftReceived);
    ASSERT_TRUE(dialog);
    Frames(1);
    EXPECT_EQ(FirstLine(*dialog), c.line);
    EXPECT_EQ(Pictures(*dialog), c.pictures);
    EXPECT_FALSE(DialogManager::Instance().HashParams().count("GiftReceived"));
    eng::Destroy(&dialog->object());
    Frames(1);
  }
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Hashtableにギフト情報がありません"),
            lines.end());
}

// The received-item cell shows the item's picture and its count.
TEST_F(GiftBoxTest, AReceivedItemCellShowsPictureAndCount) {
  Open();
  auto* cell =
      GiftReceivedItemPartsCreator::CreateParts(0, Zarn::Item::ExpCola, 1500, &box->object());
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->object().FindDeep("_image")->GetComponent<eng::ui::Image>()->sprite()->name,
            "item_cola");
  EXPECT_EQ(cell->object().FindDeep("_txtCount")->GetComponent<eng::ui::Text>()->text(), "x1,500");
}
