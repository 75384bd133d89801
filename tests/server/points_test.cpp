// Free points: adds and uses settle once per date key; refused requests change nothing.
#include "server_fixture.h"

namespace velmora_server::testing {
namespace {

// Checks how points are added and spent, using the fixture's AddParams and UseParams for the
// request text and Balance to read the result back. Positive statuses come from the JSON of a 200
// answer, such as 205 for an add and 206 for a use; negative ones are the HTTP status of a
// rejected request. The date key identifies a request, so sending it again succeeds without
// counting twice.
TEST_F(ServerTest, AnAddIsSettledOncePerDateKey) {
  const std::string key = NewUser();
  EXPECT_EQ(AddPoints(key, 10, "2026-06-01 12:00:00compen"), 205);
  EXPECT_EQ(AddPoints(key, 10, "2026-06-01 12:00:00compen"), 205) << "a re-sent add";
  EXPECT_EQ(AddPoints(key, 5, "2026-06-01 12:00:01compen"), 205);
  // 10 + 5: the re-sent add is answered with 205 but not counted.
  EXPECT_EQ(Balance(key), 15);

  // An empty object is a valid add that changes nothing and returns the balance.
  const Answer empty = Post("/zarn/Point/add_point", {{"user_key", key}, {"params", "{}"}});
  EXPECT_EQ(StatusOf(empty), 205);
  EXPECT_EQ(empty.body["point"]["velmora_point"]["free"], 15);
  const Json histories = Post("/zarn/Point/get_point", {{"user_key", key}}).body["point_histories"];
  ASSERT_EQ(histories.size(), 2u);
  // The newest entry comes first, and the re-sent add left no entry of its own.
  EXPECT_EQ(histories[0]["date_key"], "2026-06-01 12:00:01compen");
}

TEST_F(ServerTest, AUseSpendsOncePerDateKeyAndNeverBelowZero) {
  const std::string key = NewUser();
  ASSERT_EQ(AddPoints(key, 10, "a"), 205);
  auto use = [&](int64_t count, const std::string& dateKey) {
    return Post("/zarn/Point/use_point",
                {{"user_key", key}, {"params", UseParams(count, dateKey)}});
  };
  // 11 of 10 points is refused, and the refusal does not use up the key: u1 works on the next
  // line.
  EXPECT_EQ(StatusOf(use(11, "u1")), 406);
  EXPECT_EQ(StatusOf(use(4, "u1")), 206);
  const Answer again = use(4, "u1");
  EXPECT_EQ(StatusOf(again), 206);
  // 10 - 4 = 6; a second deduction would have left 2.
  EXPECT_EQ(again.body["point"]["velmora_point"]["free"], 6);
  // Spending exactly what is left is allowed.
  EXPECT_EQ(StatusOf(use(6, "u2")), 206);
  EXPECT_EQ(Balance(key), 0);
}

TEST_F(ServerTest, MalformedOrUnknownPointRequestsChangeNothing) {
  const std::string key = NewUser();
  ASSERT_EQ(AddPoints(key, 3, "base"), 205);
  // Covers broken JSON, a wrong type, a missing date key and counts out of range, all answered
  // with HTTP 400. An unknown kind is well formed, so it gets 405 or 406 inside a 200 answer.
  const struct {
    const char* action;
    std::string params;
    int status;
  } cases[] = {
      {"add_point", "not json", -400},
      {"add_point", "[]", -400},
      {"add_point",
       R"({"Free":{"point_key":"velmora_point","count":"5","give_date_key":"x","give_reason":1,"gift_id":-1}})",
       -400},
      {"add_point",
       R"({"Free":{"point_key":"velmora_point","count":5,"give_reason":1,"gift_id":-1}})", -400},
      {"add_point", AddParams(0, "zero"), -400},
      {"add_point", AddParams(-5, "negative"), -400},
      {"add_point", AddParams(2'000'000, "huge"), -400},
      {"add_point", AddParams(5, "kind", "gold"), 405},
      {"use_point", "{}", -400},
      {"use_point", UseParams(1, "kind", "gold"), 406},
  };
  for (const auto& c : cases) {
    const Answer a =
        Post(std::string("/zarn/Point/") + c.action, {{"user_key", key}, {"params", c.params}});
    EXPECT_EQ(StatusOf(a), c.status) << c.action << " " << c.params;
    if (a.http != 200) {
      EXPECT_TRUE(a.body.contains("error")) << "a clear error";
    }
  }
  EXPECT_EQ(StatusOf(Post("/zarn/Point/add_point", {{"user_key", key}})), -400);
  // The oversized date key is turned away for its length with 413, not as malformed.
  EXPECT_EQ(StatusOf(Post("/zarn/Point/add_point",
                          {{"user_key", key}, {"params", AddParams(1, std::string(70'000, 'k'))}})),
            -413);
  EXPECT_EQ(Balance(key), 3);
}

TEST_F(ServerTest, AMalformedRequestDoesNotAdoptItsKey) {
  const Fields bad = {{"user_key", "fresh0key0abcd"}, {"params", "not json"}};
  EXPECT_EQ(StatusOf(Post("/zarn/Point/add_point", bad)), -400);
  // The restart keeps the data folder, so a key stored by the bad request would still be known
  // here.
  Start(false);
  EXPECT_EQ(StatusOf(Post("/zarn/Point/get_point", {{"user_key", "fresh0key0abcd"}})), 501);
}

}  // namespace
}  // namespace velmora_server::testing
