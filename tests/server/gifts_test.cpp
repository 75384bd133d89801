// Server gifts: offered within their dates, received once, also when two receives race.
#include <thread>

#include "server_fixture.h"

namespace velmora_server::testing {
namespace {

// Runs the gift endpoints against the two gifts of kTestWorld: gift 1 is open from 2026 to 2099,
// gift 2 in July 2026 alone. The fixture's clock starts on 1 June, so the tests move it to open
// and close gift 2. A receive answers 210 and a list 209, while 408 and 407 mean that there was
// nothing to receive or list.
Fields Receive(const std::string& key, int giftId) {
  return {{"user_key", key}, {"gift_id", std::to_string(giftId)}};
}

TEST_F(ServerTest, AGiftIsReceivedOnceAndOnlyWithinItsDates) {
  const std::string key = NewUser();
  EXPECT_EQ(StatusOf(Post("/zarn/gift/receive_gift", Receive(key, 2))), 408) << "July has not come";
  // An id that the world does not have gets the same answer as a gift that is not open yet.
  EXPECT_EQ(StatusOf(Post("/zarn/gift/receive_gift", Receive(key, 99))), 408);

  const Answer got = Post("/zarn/gift/receive_gift", Receive(key, 1));
  ASSERT_EQ(StatusOf(got), 210);
  ASSERT_EQ(got.body["received_gifts"].size(), 1u);
  EXPECT_EQ(got.body["received_gifts"][0]["id"], 1);
  // Lists what is still open after the receive: gift 1 is taken and gift 2 has not started.
  EXPECT_TRUE(got.body["gifts"].empty());
  EXPECT_EQ(got.body["game_id"], 7);
  EXPECT_EQ(StatusOf(Post("/zarn/gift/receive_gift", Receive(key, 1))), 408);
  EXPECT_EQ(StatusOf(Post("/zarn/gift/get_gift", {{"user_key", key}})), 407);

  SetJapanTime(2026, 7, 15, 0);
  const Answer list = Post("/zarn/gift/get_gift", {{"user_key", key}});
  ASSERT_EQ(StatusOf(list), 209);
  EXPECT_EQ(list.body["gifts"][0]["id"], 2);
  // One second past the end of gift 2. The user never received it, so the date alone causes the
  // refusal.
  SetJapanTime(2026, 8, 1, 0);
  EXPECT_EQ(StatusOf(Post("/zarn/gift/receive_gift", Receive(key, 2))), 408) << "July is over";
}

TEST_F(ServerTest, ReceiveAllTakesEveryOpenGift) {
  SetJapanTime(2026, 7, 15, 0);
  const std::string key = NewUser();
  const Answer all = Post("/zarn/gift/receive_gift",
                          {{"user_key", key}, {"all_receive_gift", "1"}, {"gift_id", "0"}});
  ASSERT_EQ(StatusOf(all), 210);
  EXPECT_EQ(all.body["received_gifts"].size(), 2u);
  EXPECT_EQ(StatusOf(Post("/zarn/gift/receive_gift",
                          {{"user_key", key}, {"all_receive_gift", "1"}, {"gift_id", "0"}})),
            408);
  EXPECT_EQ(StatusOf(Post("/zarn/gift/receive_gift", {{"user_key", key}})), -400);
  // Id 0 passes only together with all_receive_gift.
  EXPECT_EQ(StatusOf(Post("/zarn/gift/receive_gift", Receive(key, 0))), -400);
}

TEST_F(ServerTest, TwoReceivesOfOneGiftAtOnceGrantItOnce) {
  // A race may not show in one try, so it is repeated with a new user each time.
  for (int round = 0; round < 5; ++round) {
    const std::string key = NewUser();
    std::atomic<int> granted{0}, refused{0};
    auto receive = [&] {
      // Each thread has its own client, since a shared one would send the requests one after the
      // other.
      httplib::Client c("127.0.0.1", server->Port());
      httplib::Params p{{"user_key", key}, {"gift_id", "1"}};
      auto res = c.Post(std::string("/zarn/gift/receive_gift") + kQuery, p);
      // A lost connection becomes -1, which counts as refused but fails the check below.
      const int status = res ? Json::parse(res->body).value("status", 0) : -1;
      (status == 210 ? granted : refused)++;
      EXPECT_TRUE(status == 210 || status == 408) << status;
    };
    std::thread a(receive), b(receive);
    a.join();
    b.join();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(refused, 1);
  }
}

}  // namespace
}  // namespace velmora_server::testing
