// The time endpoint, the notice page, house ads and the content folder.
#include "server_fixture.h"

namespace velmora_server::testing {
namespace {

// Sends requests that read from the server and compares the answers with the fixture's clock, the
// texts of kTestWorld or files written by the test itself. The page and file tests look at the raw
// HTTP status and body, while the ad test takes the status out of the JSON through StatusOf. Each
// test has its own server and folder, so their order does not matter.
TEST_F(ServerTest, TimeEndpointAnswersJapanTime) {
  SetJapanTime(2026, 12, 31, 23);
  // 3599 s after 23:00:00 is the last second of the year in Japan; in UTC it is still 14:59:59.
  AddSeconds(59 * 60 + 59);
  auto res = client->Get("/api/times.php");
  ASSERT_TRUE(res);
  EXPECT_EQ(Json::parse(res->body)["datetime"], "2026-12-31 23:59:59");
}

TEST_F(ServerTest, NoticePageShowsDueNoticesEscaped) {
  auto res = client->Get("/zarn/infos/list/7?platform_id=2");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_NE(res->body.find("&lt;b&gt;Sale&lt;/b&gt; &amp; more"), std::string::npos);
  // The line break becomes a real <br> while the tag from the same text stays escaped.
  EXPECT_NE(res->body.find("first line<br>&lt;script&gt;"), std::string::npos);
  EXPECT_EQ(res->body.find("<script>"), std::string::npos);
  EXPECT_EQ(res->body.find("Not yet"), std::string::npos) << "its date has not come";
  // The world's game id is 7, so 8 has no page.
  EXPECT_EQ(client->Get("/zarn/infos/list/8?platform_id=2")->status, 404);
}

TEST_F(ServerTest, HouseAdGroupsByGameId) {
  const Answer a = PostTo("/zarn/GameHouseAdGroups/get/7/", {});
  ASSERT_EQ(StatusOf(a), 230);
  // Groups without an ad are still present, with an empty list.
  for (const char* group : {"1", "2", "3"}) EXPECT_TRUE(a.body[group]["HouseAdInventory"].empty());
  ASSERT_EQ(a.body["4"]["HouseAdInventory"].size(), 1u);
  EXPECT_EQ(a.body["4"]["HouseAdInventory"][0]["ad_link"],
            "https://example.com/apps/garden?from=velmora");
  EXPECT_EQ(StatusOf(PostTo("/zarn/GameHouseAdGroups/get/3/", {})), 500);
}

TEST_F(ServerTest, ContentFolderServesItsFilesAndNothingOutsideIt) {
  fs::create_directories(dir / "content" / "house_ad_image");
  fs::create_directories(dir / "content" / "Android");
  std::ofstream(dir / "content" / "house_ad_image" / "a_icon.png") << "png bytes";
  std::ofstream(dir / "content" / "Android" / "1.zip") << "zip bytes";
  std::ofstream(dir / "secret.txt") << "secret";
  // The link lies inside the content folder but leads out of it.
  fs::create_symlink(dir / "secret.txt", dir / "content" / "link.txt");

  auto icon = client->Get("/house_ad_image/a_icon.png");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->status, 200);
  EXPECT_EQ(icon->body, "png bytes");
  EXPECT_EQ(icon->get_header_value("Content-Type"), "image/png");
  EXPECT_EQ(client->Get("/Android/1.zip")->body, "zip bytes");

  // %2e is an encoded dot and %2f an encoded slash. A folder and a path that leads outside get the
  // same 404 as a missing file.
  for (const char* path :
       {"/../secret.txt", "/%2e%2e/secret.txt", "/Android/../../secret.txt", "/link.txt",
        "/Android", "/missing.zip", "/house_ad_image/..%2fsecret.txt"}) {
    auto res = client->Get(path);
    ASSERT_TRUE(res) << path;
    EXPECT_EQ(res->status, 404) << path;
    EXPECT_EQ(res->body.find("secret"), std::string::npos) << path;
  }
}

}  // namespace
}  // namespace velmora_server::testing
