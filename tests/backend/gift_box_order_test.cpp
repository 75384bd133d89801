// The gift box lists server and local gifts together, newest first.
#include <gtest/gtest.h>

#include "backend/gifts/box/gift_list_order.h"

using giftbox::Row;

// Gift "bad" has the latest date yet is absent from the expected rows, because its id is not a
// number. The local key begins with its time, 12:00 on May 1, so its row falls between gifts 12
// and 11.
TEST(GiftBoxOrder, ServerAndLocalGiftsInterleaveByTimeNewestFirst) {
  auto gifts = eng::JsonValue::Parse(R"([
    {"id": 11, "start_datetime": "2026-05-01 10:00:00"},
    {"id": 12, "start_datetime": "2026-05-02 09:00:00"},
    {"id": "bad", "start_datetime": "2026-06-01 00:00:00"}])");
  ASSERT_TRUE(gifts);
  EXPECT_EQ(
      giftbox::ListOrder(*gifts, {"2026-05-01 12:00:00_0"}),
      (std::vector<Row>{{true, 12, ""}, {false, 0, "2026-05-01 12:00:00_0"}, {true, 11, ""}}));
}

// Keys such as 20260501 would also read as numbers, so the rows must keep them as text, with the
// server flag false and id 0.
TEST(GiftBoxOrder, ALocalKeyOfDigitsStaysALocalGift) {
  const auto rows = giftbox::ListOrder(eng::JsonValue::Array(), {"20260501", "20260502"});
  EXPECT_EQ(rows, (std::vector<Row>{{false, 0, "20260502"}, {false, 0, "20260501"}}));
  EXPECT_TRUE(giftbox::ListOrder(eng::JsonValue(), {}).empty());
}
