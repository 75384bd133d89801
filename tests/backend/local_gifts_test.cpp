// Local gifts: their stored form, what a damaged or unsafe one does, and receiving them one at
// a time and all at once into the item ledger.
#include "backend/backend_fixture.h"
#include "backend/gifts/gift_manager.h"
#include "backend/gifts/local_gift_record.h"
#include "backend/scripted_http.h"
#include "framework/app_services/common_manager.h"

namespace {

class LocalGiftTest : public BackendTest {
 protected:
  // The manager is fetched only after Start has brought the backend up. Tests that restart the
  // engine read through Stored() and ZarnManager afterwards and leave this pointer alone.
  void SetUp() override {
    BackendTest::SetUp();
    Start(http, "http://127.0.0.1:1");
    gifts = &GiftManager::Instance();
  }
  std::string Stored() const { return Player("zarn_local_gifts"); }
  // A failed ASSERT_TRUE leaves only this helper, not the test that called it, so later checks
  // still run.
  void Add(Zarn::Item item, int count, const std::string& key) {
    ASSERT_TRUE(gifts->AddLocalGiftItem(item, count, key, 3, "おためし", "2026-06-01 10:00:00"));
  }
  ScriptedHttp http;
  GiftManager* gifts = nullptr;
};

// A record is seven fields split by commas, and "=" stands only between records. Taking out the
// first must therefore also take its separator, or the remaining text would start with an empty
// record.
TEST_F(LocalGiftTest, RecordsJoinWithOneSeparatorAndLeaveOneByOne) {
  Add(Zarn::Item::Dia, 5, "2026-06-01 10:00:00_1_2");
  Add(Zarn::Item::FeverMegaphone, 1, "2026-06-01 10:00:01_3_4");
  EXPECT_EQ(Stored(),
            "0,1,5,2026-06-01 10:00:00_1_2,3,おためし,2026-06-01 10:00:00="
            "0,3,1,2026-06-01 10:00:01_3_4,3,おためし,2026-06-01 10:00:00");
  EXPECT_TRUE(gifts->IsUnReceiveGiftProperty().Value());
  EXPECT_EQ(gifts->GetTotalGiftCount(), 2);

  // With true as the second argument the receipt opens the GiftReceived dialog and hands it the
  // count through HashParams.
  gifts->ReceiveLocalGiftRequest("2026-06-01 10:00:00_1_2", true);
  EXPECT_EQ(Stored(), "0,3,1,2026-06-01 10:00:01_3_4,3,おためし,2026-06-01 10:00:00");
  EXPECT_EQ(client->GetItemCount(Zarn::Item::Dia), 5);
  EXPECT_EQ(Dialogs(), std::vector{Dialog::Name::GiftReceived});
  // This is read before another frame runs, while the dialog's entry is still in the table.
  EXPECT_EQ(DialogManager::Instance().HashParams()["GiftReceived"]["count"].ToInt(), 5);
  gifts->ReceiveLocalGiftRequest("2026-06-01 10:00:01_3_4", false);
  EXPECT_EQ(Stored(), "");
  EXPECT_EQ(client->GetItemCount(Zarn::Item::FeverMegaphone), 1);
}

// A comma in the title or "=" in the key would split the stored text in the wrong place, so the
// add returns false and writes nothing.
TEST_F(LocalGiftTest, UnsafeGiftsAreRefusedAndDamagedRecordsSkipped) {
  EXPECT_FALSE(gifts->AddLocalGiftItem(Zarn::Item::Dia, 5, "k1", 3, "a,b", "2026-06-01"));
  EXPECT_FALSE(gifts->AddLocalGiftItem(Zarn::Item::Dia, 5, "k=2", 3, "ok", "2026-06-01"));
  EXPECT_EQ(Stored(), "");
  // A record cut short, one with a word for a number, and one good record.
  SaveManager::Instance().SetString(SaveKey::SaveFileName::player, "zarn_local_gifts",
                                    "0,1,5,k1,3=0,1,five,k2,3,t,d=0,2,4,k3,3,t,d");
  // The first record has five fields and the second has "five" as its count, so only k3 is listed
  // and counted.
  EXPECT_EQ(gifts->GetLocalGifts().Count(), 1u);
  EXPECT_EQ(gifts->GetLocalGift("k3")["count"].ToInt(), 4);
  EXPECT_EQ(gifts->GetTotalGiftCount(), 1);
  gifts->ReceiveLocalGiftRequest("k3", false);
  EXPECT_EQ(client->GetItemCount(Zarn::Item::ExpCola), 4);
  // Removing the one good record leaves the text empty, so the damaged records beside it go as
  // well.
  EXPECT_EQ(Stored(), "");
}

TEST_F(LocalGiftTest, AnItemGiftLeavesTheFileWithTheSaveThatCreditsIt) {
  Add(Zarn::Item::Dia, 5, "a");
  // The gift has to be in the file first. Otherwise the restart below would find no gift even if
  // its removal had never been written.
  SaveManager::Instance().Save(SaveKey::SaveFileName::player);
  // Within a receive-all nothing saves the gifts' text itself; the ledger's own write must
  // already carry the removal, or a stop right now hands the gift out twice.
  gifts->ReceiveLocalGiftRequest("a", false);
  // The engine goes down with no further save call from the test, so the next start shows what the
  // receipt itself wrote.
  engine.reset();
  Start(http, "http://127.0.0.1:1");
  EXPECT_EQ(Stored(), "");
  EXPECT_EQ(ZarnManager::Instance().GetItemCount(Zarn::Item::Dia), 5);
}

// Item number 99 matches none of the items checked here. Receiving the gift still removes its
// record, so it does not stay in the box for good.
TEST_F(LocalGiftTest, AnUnknownItemCreditsNothing) {
  ASSERT_TRUE(gifts->AddLocalGift("", 99, 7, "k1", 3, "なぞ", "2026-06-01"));
  gifts->ReceiveLocalGiftRequest("k1", false);
  for (Zarn::Item item :
       {Zarn::Item::Dia, Zarn::Item::ExpCola, Zarn::Item::FeverMegaphone, Zarn::Item::DataReset})
    EXPECT_EQ(client->GetItemCount(item), 0);
  EXPECT_EQ(Stored(), "");
}

// The two diamond gifts add up, 5 + 10 = 15, and the only dialog open at the end is the
// all-received one, with no GiftReceived dialog per gift.
TEST_F(LocalGiftTest, ReceivingAllSavesOnceAndOpensOneDialog) {
  Add(Zarn::Item::Dia, 5, "a");
  Add(Zarn::Item::Dia, 10, "b");
  Add(Zarn::Item::ExpCola, 2, "c");
  eng::StartRoutine(gifts, gifts->ReceiveAllLocalGiftRequests());
  // Receiving all is a routine that runs over frames, so its results are checked only after some
  // have passed.
  Frames(2);
  EXPECT_EQ(client->GetItemCount(Zarn::Item::Dia), 15);
  EXPECT_EQ(client->GetItemCount(Zarn::Item::ExpCola), 2);
  EXPECT_EQ(Dialogs(), std::vector{Dialog::Name::ZarnGiftAllReceived});
  EXPECT_FALSE(gifts->IsUnReceiveGiftProperty().Value());
  // What was received stays received after a restart.
  engine.reset();
  Start(http, "http://127.0.0.1:1");
  EXPECT_EQ(Stored(), "");
  EXPECT_EQ(ZarnManager::Instance().GetItemCount(Zarn::Item::Dia), 15);
}

// Exactly seven fields are needed, and a number must fill its whole field, so "5x" fails. The key
// may not be empty, but the title and date may, and the first field may be negative.
TEST(LocalGiftRecordTest, ParsesOnlyWholeRecords) {
  struct Row {
    const char* text;
    bool ok;
  } rows[] = {{"0,1,5,k,3,t,d", true},  {"0,1,5,k,3,t", false},  {"0,1,5,k,3,t,d,x", false},
              {"0,1,,k,3,t,d", false},  {"0,1,5,,3,t,d", false}, {"-1,1,5,k,3,,", true},
              {"0,1,5x,k,3,t,d", false}};
  for (const Row& r : rows) EXPECT_EQ(LocalGiftRecord::Parse(r.text).has_value(), r.ok) << r.text;
}

}  // namespace
