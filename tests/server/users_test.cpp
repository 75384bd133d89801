// New users, the point load, the game info and status, the query keys, unknown users, the world
// file's reload and a restart on the same data.
#include <regex>

#include "server_fixture.h"

namespace velmora_server::testing {
namespace {

TEST_F(ServerTest, NewUserGetsAFreshKeyAndTheGameRecord) {
  const Answer a = Post("/zarn/EndPoint/addClientUser",
                        {{"platform", "2"}, {"device_name", "Pixel"}, {"device_os", "Android 14"}});
  // Success is not one fixed number here. This request answers 203, the point load 204, adding
  // points 205, a received gift 210 and the game info 212, so each check names its own code.
  ASSERT_EQ(StatusOf(a), 203);
  const std::string key = a.body["user_key"];
  // regex_match must cover the whole key, so a capital, a hyphen or fewer than twelve characters
  // fails. "Not-A-Key", refused further down as malformed, breaks all three rules.
  EXPECT_TRUE(std::regex_match(key, std::regex("[a-z0-9]{12,}"))) << key;
  EXPECT_NE(key, NewUser());
  EXPECT_EQ(a.body["game_id"], 7);
  EXPECT_EQ(a.body["datetime"], "2026-06-01 12:00:00");
  EXPECT_EQ(a.body["notice_latest_datetime"], "2026-05-01 00:00:00");
  EXPECT_EQ(a.body["Game"]["state"], 200);
  EXPECT_EQ(a.body["Game"]["inheritance_period"], 30);
  // The whole object is compared, so an extra kind of point or an extra member fails the test just
  // as a balance other than 0 does.
  EXPECT_EQ(a.body["point"], Json::parse(R"({"velmora_point":{"free":0}})"));
  // This has to be an ASSERT, because the line after it reads gifts[0] and must not run on an
  // empty array.
  ASSERT_EQ(a.body["gifts"].size(), 1u) << "the July gift is not open yet";
  EXPECT_EQ(a.body["gifts"][0]["GiftContent"][0]["gift_item_id"], 1);
}

TEST_F(ServerTest, PointLoadAndGameInfoCarryTheirEntries) {
  const std::string key = NewUser();
  const Answer p = Post("/zarn/Point/get_point", {{"user_key", key}});
  ASSERT_EQ(StatusOf(p), 204);
  for (const char* entry :
       {"point", "Game", "client_user_id", "client_user_state", "game_id", "point_histories",
        "gifts", "notice_latest_datetime", "force_update_info", "datetime", "ad_manages"})
    EXPECT_TRUE(p.body.contains(entry)) << entry;
  // ad_manages holds JSON text inside a JSON string, so a client has to parse it a second time.
  // Sending it as a plain object would break that second parse.
  EXPECT_TRUE(p.body["ad_manages"].is_string());
  EXPECT_TRUE(Json::parse(p.body["ad_manages"].get<std::string>()).is_object());

  const Answer g = Post("/zarn/Point/get_game_info");
  ASSERT_EQ(StatusOf(g), 212);
  EXPECT_EQ(g.body["datetime"], "2026-06-01 12:00:00");
  EXPECT_FALSE(g.body["force_update_info"]["force_update_flg"]);
}

TEST_F(ServerTest, UserStatesComeFromTheWorld) {
  const std::string key = NewUser();
  // The key goes in quotes under a new [users] table at the end of the world text. There is no
  // restart, so the request that follows must already see the edited file. A user the table does
  // not list has state 0, as the second request shows.
  WriteWorld(std::string(kTestWorld) + "\n[users]\n\"" + key + "\" = 3\n");
  EXPECT_EQ(Post("/zarn/Point/get_point", {{"user_key", key}}).body["client_user_state"], 3);
  EXPECT_EQ(Post("/zarn/Point/get_point", {{"user_key", NewUser()}}).body["client_user_state"], 0);
}

TEST_F(ServerTest, WrongQueryKeysAreRefused) {
  const std::string key = NewUser();
  // A foreign unique_id and a missing one get the same 500. With the right unique_id, a missing
  // platform, platform 5 or a missing version gets -400.
  const struct {
    const char* query;
    int status;
  } cases[] = {
      {"?unique_id=com.example.other&platform_id=2&version_no=1.0.0", 500},
      {"?platform_id=2&version_no=1.0.0", 500},
      {"?unique_id=com.example.velmora&version_no=1.0.0", -400},
      {"?unique_id=com.example.velmora&platform_id=5&version_no=1.0.0", -400},
      {"?unique_id=com.example.velmora&platform_id=2", -400},
  };
  for (const auto& c : cases) {
    const Answer a = PostTo(std::string("/zarn/Point/add_point") + c.query,
                            {{"user_key", key}, {"params", AddParams(5, "k")}});
    EXPECT_EQ(StatusOf(a), c.status) << c.query;
  }
  // Had one of the five requests been carried out, the balance would be 5, so a refusal must come
  // before points are booked and not just change the status.
  EXPECT_EQ(Balance(key), 0);
}

TEST_F(ServerTest, EmbeddedAdoptsAWellFormedUnknownKeyAndStandaloneRefusesIt) {
  const Fields known = {{"user_key", "adopted0key0123"}};
  const Fields malformed = {{"user_key", "Not-A-Key"}};
  EXPECT_EQ(StatusOf(Post("/zarn/Point/get_point", malformed)), 501);
  // This request has an effect: it makes the unknown but well-formed key a user. It has to come
  // before Start(false), because the standalone server below accepts the key only as one already
  // stored.
  ASSERT_EQ(StatusOf(Post("/zarn/Point/get_point", known)), 204);

  Start(false);
  EXPECT_EQ(StatusOf(Post("/zarn/Point/get_point", known)), 204) << "adopted before the restart";
  EXPECT_EQ(StatusOf(Post("/zarn/Point/get_point", {{"user_key", "stranger0key0123"}})), 501);
  // A request with no user_key is answered -400 and not 501, which is kept for a key that was sent
  // but is malformed or unknown.
  EXPECT_EQ(StatusOf(Post("/zarn/Point/get_point")), -400);
}

TEST_F(ServerTest, GameStateFollowsTheWorldFileAndMaintenanceRefusesChanges) {
  const std::string key = NewUser();
  Answer s = PostTo("/zarn/Game/get_game_status/7/", {});
  EXPECT_EQ(s.body["state"], 200);
  EXPECT_EQ(StatusOf(PostTo("/zarn/Game/get_game_status/8/", {})), 500);

  std::string world = kTestWorld;
  // "id = 7\n" is exactly 7 characters long, so the line is swapped for itself plus a state line.
  // If the test world lost that line, find would return npos and replace would throw.
  world.replace(world.find("id = 7\n"), 7, "id = 7\nstate = 300\n");
  WriteWorld(world);
  s = PostTo("/zarn/Game/get_game_status/7/", {});
  EXPECT_EQ(s.body["state"], 300);
  EXPECT_EQ(s.body["maintenance_common_remarks"], "点検中です");

  const Answer add =
      Post("/zarn/Point/add_point", {{"user_key", key}, {"params", AddParams(5, "k")}});
  EXPECT_EQ(StatusOf(add), 301);
  EXPECT_EQ(add.body["maintenance_common_remarks"], "点検中です");
  EXPECT_EQ(StatusOf(Post("/zarn/gift/receive_gift", {{"user_key", key}, {"gift_id", "1"}})), 301);
  // Reading still works during maintenance. The load also proves that the two refused requests
  // changed nothing: the balance is 0, not 5, and the gift is still on offer.
  const Answer load = Post("/zarn/Point/get_point", {{"user_key", key}});
  EXPECT_EQ(load.body["Game"]["state"], 300);
  EXPECT_EQ(load.body["point"]["velmora_point"]["free"], 0);
  EXPECT_EQ(load.body["gifts"].size(), 1u);
}

TEST_F(ServerTest, ABrokenWorldFileKeepsTheLastGoodOne) {
  std::string world = kTestWorld;
  // State 300 differs from the 200 of the plain test world, so a fall back to 200 on a bad file
  // would show.
  world.replace(world.find("id = 7\n"), 7, "id = 7\nstate = 300\n");
  WriteWorld(world);
  ASSERT_EQ(PostTo("/zarn/Game/get_game_status/7/", {}).body["state"], 300);
  // The first text is not valid TOML, as its bracket is never closed. The second is valid TOML but
  // gives the id as a string. Both must leave the loaded world in force.
  for (const char* broken : {"[game\nid = 7", "[game]\nid = \"seven\"\npackage_id = \"x\"\n"}) {
    WriteWorld(broken);
    EXPECT_EQ(PostTo("/zarn/Game/get_game_status/7/", {}).body["state"], 300) << broken;
  }
  WriteWorld(kTestWorld);
  EXPECT_EQ(PostTo("/zarn/Game/get_game_status/7/", {}).body["state"], 200);
}

TEST_F(ServerTest, AServerDoesNotStartOnAWorldThatDoesNotParse) {
  // The state 250 stands on the fourth line of this text, and the error must name that line.
  WriteWorld("[game]\nid = 7\npackage_id = \"com.example.velmora\"\nstate = 250\n");
  Options o;
  o.dataDir = dir / "other";
  o.worldFile = dir / "world.toml";
  Server s(o);
  std::string error;
  EXPECT_FALSE(s.Start(&error));
  EXPECT_NE(error.find("line 4"), std::string::npos) << error;
}

TEST_F(ServerTest, TheShippedWorldIsWrittenOnceAndOffersTheWelcomeGift) {
  // With the data folder gone there is no world file left, so the one found after Start must have
  // been written by it.
  fs::remove_all(dir / "data");
  Start(true, true);
  ASSERT_TRUE(fs::exists(dir / "data" / "world.toml"));
  const Answer a = Post("/zarn/EndPoint/addClientUser", {{"platform", "2"}});
  ASSERT_EQ(StatusOf(a), 203);
  EXPECT_FALSE(a.body["gifts"].empty());
  EXPECT_FALSE(a.body["notice_latest_datetime"].get<std::string>().empty());
  const Answer ads = PostTo("/zarn/GameHouseAdGroups/get/1/", {});
  EXPECT_EQ(ads.body["4"]["HouseAdInventory"].size(), 2u);
}

TEST_F(ServerTest, WhatWasAnsweredSurvivesARestart) {
  const std::string key = NewUser();
  ASSERT_EQ(AddPoints(key, 30, "2026-06-01 12:00:00compen"), 205);
  ASSERT_EQ(StatusOf(Post("/zarn/gift/receive_gift", {{"user_key", key}, {"gift_id", "1"}})), 210);

  // This server refuses unknown keys with 501, so the answers below also prove that the user
  // itself was stored, not only the points and the gift.
  Start(false);
  EXPECT_EQ(Balance(key), 30);
  EXPECT_EQ(StatusOf(Post("/zarn/gift/receive_gift", {{"user_key", key}, {"gift_id", "1"}})), 408);
  // The same request key is sent again after the restart. It is answered 205 like the first time,
  // but the balance stays 30 and does not become 60, so a client may repeat a request whose answer
  // it lost.
  const Answer again =
      Post("/zarn/Point/add_point",
           {{"user_key", key}, {"params", AddParams(30, "2026-06-01 12:00:00compen")}});
  EXPECT_EQ(StatusOf(again), 205);
  EXPECT_EQ(again.body["point"]["velmora_point"]["free"], 30);
}

}  // namespace
}  // namespace velmora_server::testing
