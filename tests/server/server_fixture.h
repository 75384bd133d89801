// A server on a free loopback port with its own data folder, world file and content folder, on a
// clock that the test sets, and a client that speaks to it over real HTTP.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "velmora_server/server.h"

namespace velmora_server::testing {

using Json = nlohmann::json;
using Fields = std::vector<std::pair<std::string, std::string>>;
namespace fs = std::filesystem;

// Gives each test a running server of its own and the helpers to talk to it. SetUp writes the
// world and sets the clock before Start hands both to the server. A request goes through Post,
// which adds kQuery, to PostTo, and comes back as an Answer that StatusOf reduces to one number.
// The server reads unixNow through a callback, so a test can move time without a restart.
inline constexpr const char* kQuery =
    "?unique_id=com.example.velmora&platform_id=2&version_no=1.0.0";

// The tests rely on these values: game 7 appears in their paths, one notice carries markup and the
// other a future date, gift 2 is open only in July, and group 4 alone has an ad. In this raw
// string \n stays two characters, and the TOML reader turns it into a line break.
inline constexpr const char* kTestWorld = R"(
[game]
id = 7
package_id = "com.example.velmora"
maintenance_remarks = "点検中です"
inheritance_period = 30

[points]
kinds = ["velmora_point"]

[[notices]]
title = "<b>Sale</b> & more"
date = "2026-05-01 00:00:00"
body = "first line\n<script>alert(1)</script>"

[[notices]]
title = "Not yet"
date = "2027-01-01 00:00:00"

[[gifts]]
id = 1
name = "ようこそプレゼント"
start = "2026-01-01 00:00:00"
end = "2099-12-31 23:59:59"
contents = [{ item_id = 1, count = 50, item_name = "ダイヤ" }]

[[gifts]]
id = 2
name = "July"
start = "2026-07-01 00:00:00"
end = "2026-07-31 23:59:59"
contents = [{ item_id = 3, count = 1 }]

[[house_ads]]
group = 4
icon_img_name = "a_icon.png"
icon_img_modified = "2026-01-01 00:00:00"
banner_img_name = "a_banner.png"
banner_img_modified = "2026-01-01 00:00:00"
pr_title = "Garden"
ad_link = "https://example.com/apps/garden?from=velmora"
)";

// http is -1 when no answer came, which StatusOf turns into 1. The body is a discarded value when
// the answer was not JSON.
struct Answer {
  int http = 0;
  Json body;
};

class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random suffix keeps test processes that run at the same time out of each other's
    // folders.
    dir = fs::temp_directory_path() /
          ("velmora-server-test-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir / "content");
    WriteWorld(kTestWorld);
    SetJapanTime(2026, 6, 1, 12);
    Start(true);
  }

  void TearDown() override {
    // The client goes before the server it is connected to, and the folder last, when the server
    // no longer uses its files.
    client.reset();
    server.reset();
    fs::remove_all(dir);
  }

  // Also restarts in the middle of a test: the old server is gone before the new one opens the
  // same data folder, so stored users and points carry over.
  void Start(bool embedded, bool shippedWorld = false) {
    client.reset();
    server.reset();
    Options o;
    o.dataDir = dir / "data";
    o.worldFile = shippedWorld ? fs::path() : dir / "world.toml";
    o.contentDir = dir / "content";
    o.embedded = embedded;
    // The server may call this from its own threads while a test sets the time, hence the atomic.
    // It captures the fixture, which outlives the server.
    o.clock = [this] {
      return std::chrono::system_clock::time_point(std::chrono::seconds(unixNow.load()));
    };
    server = std::make_unique<Server>(o);
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
    // The port is known only once the server has started.
    client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
  }

  // Rewrites the world and moves its time stamp on, so that the change is seen at once.
  void WriteWorld(const std::string& text) {
    const fs::path file = dir / "world.toml";
    const bool existed = fs::exists(file);
    // Must be read before the write below changes it.
    const auto before = existed ? fs::last_write_time(file) : fs::file_time_type();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    // Counts from the old stamp, not from now, because two quick writes could otherwise end up
    // with the same time.
    if (existed) fs::last_write_time(file, before + std::chrono::seconds(1));
  }

  void SetJapanTime(int y, unsigned m, unsigned d, int h) {
    using namespace std::chrono;
    // Japan is 9 hours ahead of UTC all year: 12:00 on 1 June is 03:00 UTC, and hour 0 falls on
    // the day before.
    const auto t = sys_days{year{y} / month{m} / day{d}} + hours{h} - hours{9};
    unixNow = duration_cast<seconds>(t.time_since_epoch()).count();
  }
  void AddSeconds(int64_t s) { unixNow += s; }

  Answer PostTo(const std::string& pathAndQuery, const Fields& fields) {
    httplib::Params params(fields.begin(), fields.end());
    auto res = client->Post(pathAndQuery, params);
    if (!res) return {-1, Json()};
    // The false turns exceptions off, so an error page that is not JSON still leaves its HTTP
    // status to check.
    return {res->status, Json::parse(res->body, nullptr, false)};
  }
  Answer Post(const std::string& path, const Fields& fields = {}) {
    return PostTo(path + kQuery, fields);
  }
  // The status of a 200 answer, or the negated HTTP status of any other.
  int StatusOf(const Answer& a) { return a.http == 200 ? a.body.value("status", 0) : -a.http; }

  static std::string AddParams(int64_t count, const std::string& dateKey,
                               const std::string& kind = "velmora_point") {
    // The JSON library makes an object of a braced list whose elements are all pairs that begin
    // with a string. dump() then gives the text that travels in the form field params.
    return Json{{"Free",
                 {{"point_key", kind},
                  {"count", count},
                  {"give_date_key", dateKey},
                  {"give_reason", 1},
                  {"gift_id", -1}}}}
        .dump();
  }
  static std::string UseParams(int64_t count, const std::string& dateKey,
                               const std::string& kind = "velmora_point") {
    return Json{
        {"Free",
         {{"point_key", kind}, {"count", count}, {"use_date_key", dateKey}, {"use_reason", 1}}}}
        .dump();
  }
  int AddPoints(const std::string& key, int64_t count, const std::string& dateKey) {
    return StatusOf(
        Post("/zarn/Point/add_point", {{"user_key", key}, {"params", AddParams(count, dateKey)}}));
  }

  std::string NewUser() {
    const Answer a = Post("/zarn/EndPoint/addClientUser", {{"platform", "2"}});
    // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value. After
    // a failure the test goes on with whatever key came back.
    EXPECT_EQ(a.body.value("status", 0), 203);
    return a.body.value("user_key", "");
  }

  int64_t Balance(const std::string& key) {
    // A missing number would be null, and its conversion throws, which fails the test.
    return Post("/zarn/Point/get_point", {{"user_key", key}})
        .body["point"]["velmora_point"]["free"];
  }

  fs::path dir;
  std::atomic<int64_t> unixNow{0};
  std::unique_ptr<Server> server;
  std::unique_ptr<httplib::Client> client;
};

}  // namespace velmora_server::testing
